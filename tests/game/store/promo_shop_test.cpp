// The promotional offer in the real shop: the first map visit opens the shop on the promotion window,
// buying "promo" there delivers its goods and VIP days and ends the offer within a frame, and the VIP
// window's button opens the gem shop.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/store/shop_fixture.h"
#include "progress/map/map_progress_manager.h"
#include "store/promo/promo_offer.h"
#include "store/promo/promo_offer_view.h"
#include "store/vip/vip_button.h"
#include "store/vip/vip_info_view.h"
#include "store/vip/vip_status.h"

namespace {

// Plays the offer through the running game: a visit to the map, the shop opening, a purchase and a
// restart. Each test calls Start() and then LoadMap(), and time passes by running frames of 1/60
// s, so every wait is a bound on a delay or a slide. Shop and offer state is static and outlives
// the engine, which is why SetUp clears it, while the store's data folder is kept across restarts
// inside one test. The two lookups give null while their canvas is not loaded.
class PromoShopTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // The base SetUp clears InitScript, Shop and StoreHooks but not the offer, so an offer
        // ended by one test would still be over in the next.
        PromoOffer::Reset();
    }
    eng::Object* PromoWindow() {
        eng::Object* canvas = engine().Find("CanvasShop");
        return canvas ? canvas->Find("Shop/PromoWindow/PromoWindow") : nullptr;
    }
    eng::Object* OfferButton() {
        eng::Object* bar = engine().Find("MapMain");
        return bar ? bar->Find("PromoOffer") : nullptr;
    }
};

TEST_F(PromoShopTest, FirstMapVisitOpensTheShopOnTheOfferAfterThreeSeconds) {
    Start();
    LoadMap();
    // With LoadMap's three frames this ends about 2.55 s into the visit. The next second ends at
    // about 3.55 s, so the opening must fall between the two.
    Seconds(2.5);
    EXPECT_FALSE(Shop::isShopOpened);
    Seconds(1.0);
    EXPECT_TRUE(Shop::isShopOpened);
    EXPECT_TRUE(Shop::openPromoWindow);
    // isShopOpened turns true before the window has arrived, so the position can be checked only
    // after the slide has had time to finish.
    Seconds(1.5);
    EXPECT_EQ(Shop::WindowShowing(), "promo");
    eng::Object* window = PromoWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->LocalPosition(), (eng::Vec2{0, 0}));
    EXPECT_EQ(window->Find("Timer/Label")->Get<eng::Text>()->text, "1d 23h");
    EXPECT_EQ(window->Find("Buy/Label")->Get<eng::Text>()->text, "$1.99");
}

TEST_F(PromoShopTest, LaterVisitsDoNotOpenTheShop) {
    Start();
    LoadMap();
    Seconds(0.5);
    engine().LoadScene("game");  // leaving the map marks the first visit as done
    Frames(2);
    // Clears the shop's static flags, so a true flag at the end could come only from this second
    // visit.
    Shop::ResetState();
    LoadMap();
    // Four seconds run past the 2.5 to 3.5 s span in which a first visit opens the shop.
    Seconds(4);
    EXPECT_FALSE(Shop::isShopOpened);
}

TEST_F(PromoShopTest, BuyingPromoDeliversItAndEndsTheOfferWithinAFrame) {
    Start();
    LoadMap();
    Seconds(5);
    ASSERT_EQ(Shop::WindowShowing(), "promo");
    const int gems = InitScript::Gems;
    Tap(BuyButton("promo"));
    ASSERT_NE(Sheet(), nullptr);
    ASSERT_TRUE(Sheet()->Showing());
    EXPECT_TRUE(PromoOffer::IsPromoOfferAvailable) << "nothing ends before the player confirms";
    Sheet()->Confirm();
    Frames(1);
    EXPECT_FALSE(PromoOffer::IsPromoOfferAvailable) << "the offer is over within a frame";
    EXPECT_EQ(PromoOffer::SecondsLeft(), 0);
    EXPECT_EQ(InitScript::Gems, gems + 1500);
    EXPECT_EQ(VipStatus::VipPoints(), 3);
    EXPECT_EQ(PromoWindow()->Find("Timer/Label")->Get<eng::Text>()->text, "Now");
    Seconds(1.2);
    // The window is switched off, not destroyed, so PromoWindow() still finds it.
    EXPECT_FALSE(PromoWindow()->ActiveSelf()) << "the promotion window slid out";
    EXPECT_EQ(Shop::WindowShowing(), "success");
    EXPECT_EQ(RowCount("Vip"), "+3pts");

    Shop::Close();
    Seconds(0.5);
    ASSERT_NE(OfferButton(), nullptr);
    EXPECT_FALSE(OfferButton()->ActiveSelf()) << "the map's offer button is gone";

    // The end was saved with the purchase: a new run a minute later keeps the offer over.
    Start();
    engine().clock().Jump(eng::TimeSpan::FromMinutes(1));
    LoadMap();
    Seconds(4);
    EXPECT_FALSE(PromoOffer::IsPromoOfferAvailable);
    EXPECT_FALSE(Shop::isShopOpened);
    // One minute is about 0.0007 day, so roughly 2.9993 days remain. The tolerance of 0.01 day is
    // about 14 minutes.
    EXPECT_NEAR((VipStatus::ExpirationDay() - engine().clock().Now()).TotalDays(), 3.0, 0.01)
        << "the VIP days were saved with the purchase";
}

TEST_F(PromoShopTest, OfferButtonOpensTheShopOnTheOffer) {
    Start();
    // Marks the first visit as done before the map loads, so the shop can open only through the
    // tap.
    engine().store().SetInt(PromoOffer::KEY_PROMO_OFFER_FIRST_TIME, 1);
    LoadMap();
    Seconds(0.5);
    Tap(OfferButton());
    Seconds(1.5);
    EXPECT_EQ(Shop::WindowShowing(), "promo");
    Tap(PromoWindow()->Find("Close"));
    Seconds(0.5);
    EXPECT_FALSE(Shop::isShopOpened) << "the window's close button closes the shop";
}

TEST_F(PromoShopTest, VipWindowOpensTheGemShop) {
    Start();
    engine().store().SetInt(PromoOffer::KEY_PROMO_OFFER_FIRST_TIME, 1);
    LoadMap();
    VipButton* vip = engine().Find("MapMain")->Find("Vip")->Get<VipButton>();
    vip->ShowVipInfo();
    Seconds(0.5);
    vip->vipInfo->Get<VipInfoView>()->ShowShop();
    Seconds(1.5);
    // This way in must land on the main window, not on "promo".
    EXPECT_EQ(Shop::WindowShowing(), "main");
}

}  // namespace
