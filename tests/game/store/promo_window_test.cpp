// The shop's promotion window as built from the catalogue's "promo" product: what it lists, its price,
// and a missing product.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "platform/purchase/purchase_types.h"
#include "scenes/promo_window.h"
#include "store/promo/promo_offer.h"
#include "store/promo/promo_offer_view.h"
#include "support/engine_fixture.h"

namespace {

// Builds the promotion window straight from a product on a bare canvas, with no shop or map, and
// reads its widgets back by path. The offer's static state is reset before and after each test so
// that nothing passes to the next one. TextOf turns an absent widget or text into "<missing>", so
// a wrong path shows up as a text mismatch and not as a null access.
class PromoWindowTest : public eng::test::EngineTest {
protected:
    void SetUp() override { PromoOffer::Reset(); }
    void TearDown() override { PromoOffer::Reset(); }
    eng::Object* Canvas() { return &eng::CreateCanvas(engine(), "ShopCanvas", 70)->object(); }
    static std::string TextOf(eng::Object* window, const char* path) {
        eng::Object* o = window->Find(path);
        const eng::Text* t = o ? o->Get<eng::Text>() : nullptr;
        return t ? t->text : "<missing>";
    }
};

TEST_F(PromoWindowTest, ListsTheProductsGoodsAndPrice) {
    plat::Product promo;
    promo.id = "promo";
    promo.title = "Welcome Offer";
    promo.priceText = "$1.99";
    // Each name becomes the name of a widget in the window, and the count is worded by kind: 1500
    // reads "1500 gems", 2 reads "x2" and a single VIP reads "1 day".
    promo.delivers = {{"gems", 1500}, {"colorBallBoost", 2}, {"Vip", 1}};
    const promo_window::Parts parts = promo_window::Build(Canvas(), &promo);
    ASSERT_NE(parts.window, nullptr);
    // Build leaves the window parked; sliding it in is a separate step.
    EXPECT_EQ(parts.window->LocalPosition(), promo_window::kParked);
    EXPECT_EQ(TextOf(parts.window, "Name"), "Welcome Offer");
    EXPECT_EQ(TextOf(parts.window, "gems/Label"), "1500 gems");
    EXPECT_EQ(TextOf(parts.window, "colorBallBoost/Count/Label"), "x2");
    EXPECT_EQ(TextOf(parts.window, "Vip/Count/Label"), "1 day");
    EXPECT_EQ(parts.window->Find("aimBoost"), nullptr) << "goods the product does not deliver are left out";
    EXPECT_EQ(TextOf(parts.window, "Buy/Label"), "$1.99");
    EXPECT_TRUE(parts.buyButton->interactable);
    EXPECT_TRUE(parts.view->isWindow);
    // The view must hold the very label the player sees, or its countdown would be written
    // elsewhere.
    EXPECT_EQ(parts.view->ExpirationTimeLabel.Get(), parts.window->Find("Timer/Label")->Get<eng::Text>());
    EXPECT_EQ(parts.view->originalPosition, promo_window::kParked);
}

TEST_F(PromoWindowTest, WithoutTheProductTheBuyButtonIsOff) {
    // A catalogue without "promo" (a broken products file) still shows the window, but nothing to buy.
    const promo_window::Parts parts = promo_window::Build(Canvas(), nullptr);
    ASSERT_NE(parts.window, nullptr);
    EXPECT_FALSE(parts.buyButton->interactable);
    // The goods' rows come from the product, so a null product gives none.
    EXPECT_EQ(parts.window->Find("gems"), nullptr);
    EXPECT_NE(parts.closeButton, nullptr);
}

}  // namespace
