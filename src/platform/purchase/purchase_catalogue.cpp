// Reading the product catalogue.

#include "platform/purchase/purchase_catalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "platform/purchase/purchase_ledger.h"

namespace plat {
namespace {

// Ordered, so a product's goods keep the catalogue's order (the success window lists them so).
using Json = nlohmann::ordered_json;

// Prices are in millionths, so 1.99 is written as 1990000 and this limit is 10^12, which needs 64
// bits.
constexpr int64_t kMaxPriceMicros = 1000000LL * 1000000LL;  // a million currency units

// An absent key passes only when it is optional, and leaves `out` untouched. A value that is
// present must be a string even for an optional key, while an empty string is refused only for a
// required one.
bool Text(const Json& p, const char* key, std::string& out, bool required) {
    auto it = p.find(key);
    if (it == p.end()) return !required;
    if (!it->is_string() || (required && it->get<std::string>().empty())) return false;
    out = it->get<std::string>();
    return true;
}

// The product at `p`, or an empty optional after logging why it is left out.
std::optional<Product> ParseProduct(const Json& p, size_t index, std::string_view source) {
    Product product;
    // Logs and yields the empty result in one expression, so each check below can reject the
    // product with a single return.
    auto bad = [&](std::string_view what) {
        eng::Log::Error("Store catalogue: product {} in {} has a bad {}; it is left out", index, source,
                        what);
        return std::optional<Product>();
    };
    if (!p.is_object()) return bad("entry");
    // The id must also satisfy the ledger, which stores "<id> <state>" and splits at the first
    // space. An id it refused could be shown for sale but never recorded as paid.
    if (!Text(p, "id", product.id, true) || !PurchaseLedger::ValidProductId(product.id)) return bad("id");
    if (!Text(p, "title", product.title, true)) return bad("title");
    if (!Text(p, "description", product.description, false)) return bad("description");
    if (!Text(p, "price", product.priceText, true)) return bad("price");
    if (!Text(p, "currency", product.currency, false)) return bad("currency");
    if (auto it = p.find("priceMicros"); it != p.end()) {
        // The type is tested first because reading a non-number would throw. A price written as
        // 5.0 is refused too, as it parses as a floating-point number.
        if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > kMaxPriceMicros)
            return bad("priceMicros");
        product.priceMicros = it->get<int64_t>();
    }
    if (auto it = p.find("oneTime"); it != p.end()) {
        if (!it->is_boolean()) return bad("oneTime");
        product.oneTime = it->get<bool>();
    }
    auto delivers = p.find("delivers");
    // A product that delivers nothing is refused, so a player cannot pay for an empty purchase.
    if (delivers == p.end() || !delivers->is_object() || delivers->empty()) return bad("delivers");
    for (auto it = delivers->begin(); it != delivers->end(); ++it) {
        if (!it->is_number_integer()) return bad("amount of " + it.key());
        const int64_t n = it->get<int64_t>();
        // The range is checked on the 64-bit value before narrowing to int. Otherwise 4294967297
        // would usually turn into 1 and pass.
        if (n < 1 || n > kMaxDeliveredAmount) return bad("amount of " + it.key());
        product.delivers.emplace_back(it.key(), static_cast<int>(n));
    }
    return product;
}

}  // namespace

std::vector<Product> ParseCatalogue(std::string_view text, std::string_view source) {
    std::vector<Product> out;
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // catches.
    Json doc = Json::parse(text, nullptr, false);
    // The order of the tests matters: the text must be an object before its key is looked up, and
    // the key must exist before it is indexed, because indexing a missing key here would insert
    // it.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("products") || !doc["products"].is_array()) {
        eng::Log::Error(
            "Store catalogue: {} is not an object with a \"products\" array; the store sells nothing",
            source);
        return out;
    }
    const Json& products = doc["products"];
    // One bad product does not affect the others. The index passed on is the position in the
    // array, counted from 0 and including rejected products, so a log line points at the right
    // element.
    for (size_t i = 0; i < products.size(); ++i) {
        std::optional<Product> product = ParseProduct(products[i], i, source);
        if (!product) continue;
        // Only products already kept are compared. If the first product with an id was rejected
        // for a bad price, a later valid one with the same id is still accepted.
        const bool repeated =
            std::any_of(out.begin(), out.end(), [&](const Product& p) { return p.id == product->id; });
        if (repeated) {
            eng::Log::Error("Store catalogue: product id {} appears twice in {}; the later one is left out",
                            product->id, source);
            continue;
        }
        out.push_back(std::move(*product));
    }
    return out;
}

std::vector<Product> LoadPackagedCatalogue() {
    std::optional<std::string> text = eng::Resources::LoadText("products.json");
    if (!text) {
        eng::Log::Error("Store catalogue: the packaged products.json is missing; the store sells nothing");
        return {};
    }
    return ParseCatalogue(*text, "products.json");
}

}  // namespace plat
