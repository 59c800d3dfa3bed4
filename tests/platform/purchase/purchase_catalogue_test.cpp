// The catalogue: the packaged products, and bad entries left out one by one.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "platform/purchase/purchase_catalogue.h"

namespace plat {
namespace {

// Reads the packaged catalogue and a text written for the test, and checks which products come
// out. The log is part of the result: it stays empty for the packaged catalogue and gains a line
// for each entry left out of the other. Lookups go through a small helper that returns null for an
// unknown id, so a product is asserted to exist before its fields are read.
TEST(PurchaseCatalogue, PackagedCatalogueSellsTheNamedProducts) {
    eng::LogCapture log;
    std::vector<Product> products = LoadPackagedCatalogue();
    auto find = [&](const std::string& id) -> const Product* {
        for (const Product& p : products)
            if (p.id == id) return &p;
        return nullptr;
    };
    ASSERT_NE(find("gems_500"), nullptr);
    EXPECT_EQ(find("gems_500")->Delivers("gems"), 500);
    EXPECT_EQ(find("gems_500")->delivers.size(), 1u);
    ASSERT_NE(find("pack_starter"), nullptr);
    EXPECT_EQ(find("pack_starter")->delivers,
              (std::vector<std::pair<std::string, int>>{{"gems", 500}, {"colorBallBoost", 3}}))
        << "the goods keep the catalogue's order";
    ASSERT_NE(find("vip_7"), nullptr);
    EXPECT_EQ(find("vip_7")->Delivers("Vip"), 7);
    ASSERT_NE(find("promo"), nullptr);
    EXPECT_TRUE(find("promo")->oneTime);
    for (const Product& p : products) {
        EXPECT_FALSE(p.priceText.empty()) << p.id;
        EXPECT_FALSE(p.title.empty()) << p.id;
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST(PurchaseCatalogue, BadProductsAreLeftOutAndTheRestKept) {
    eng::LogCapture log;
    // One sound entry followed by eight that are each wrong in one way: id, missing title,
    // negative, oversized or fractional amount, nothing to deliver, repeated id, and not an
    // object.
    const char* text = R"({"products": [
        {"id": "ok_1", "title": "Ok", "price": "$1", "delivers": {"gems": 10}},
        {"id": "Bad Id", "title": "x", "price": "$1", "delivers": {"gems": 10}},
        {"id": "no_title", "price": "$1", "delivers": {"gems": 10}},
        {"id": "negative", "title": "x", "price": "$1", "delivers": {"gems": -5}},
        {"id": "huge", "title": "x", "price": "$1", "delivers": {"gems": 1e12}},
        {"id": "fraction", "title": "x", "price": "$1", "delivers": {"gems": 2.5}},
        {"id": "empty", "title": "x", "price": "$1", "delivers": {}},
        {"id": "ok_1", "title": "again", "price": "$1", "delivers": {"gems": 10}},
        "not an object"]})";
    std::vector<Product> products = ParseCatalogue(text, "test");
    ASSERT_EQ(products.size(), 1u);
    // The title shows that the first "ok_1" is kept and the later one, "again", is dropped.
    EXPECT_EQ(products[0].title, "Ok");
    // Nine entries less the one kept give 8 lines. The count must be taken before the next parse,
    // which logs a line of its own.
    EXPECT_EQ(log.Lines().size(), 8u);
    EXPECT_TRUE(log.Contains("appears twice"));
    // A wrong outer shape yields an empty list and a log line; the bare array is not taken as the
    // list of products.
    EXPECT_TRUE(ParseCatalogue("[1, 2]", "test").empty());
    EXPECT_TRUE(log.Contains("is not an object with a \"products\" array"));
}

}  // namespace
}  // namespace plat
