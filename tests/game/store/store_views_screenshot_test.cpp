// The shop on its promotion window, its success window and the VIP info window drawn off-screen over the
// level map: each must cover the map with its own panel and show its texts and pictures. Set
// POMELIA_STORE_SHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/play/offscreen_game_fixture.h"
#include "progress/map/map_progress_manager.h"
#include "store/promo/promo_offer.h"
#include "store/promo/promo_offer_view.h"
#include "store/shop/shop.h"
#include "store/shop/shop_callback_view.h"
#include "store/store_hooks.h"
#include "store/vip/vip_button.h"
#include "store/vip/vip_info_view.h"

namespace {

// Each test opens the map, brings up one window, runs enough frames for it to settle, then checks
// both the widget tree and the drawn pixels.
class StoreViewsScreenshot : public OffscreenGameTest {
protected:
    // Stars and the offer flag go into the store before LoadScene, so the map starts with them in
    // place. The formula gives levels 1 to 6 the stars 2, 3, 1, 2, 3, 1.
    void OpenMap() {
        MakeEngine(1, 11);
        for (int level = 1; level <= 6; ++level)
            engine_->store().SetInt(StoreMapProgressManager::GetLevelKey(level), 1 + level % 3);
        engine_->store().SetInt(PromoOffer::KEY_PROMO_OFFER_FIRST_TIME, 1);
        ASSERT_TRUE(engine_->LoadScene("map"));
        Frames(30);
    }
    // Shop and PromoOffer keep static state that outlives a test, so it is cleared before OpenMap
    // makes the engine.
    void SetUp() override {
        Shop::ResetState();
        PromoOffer::Reset();
    }
    void TearDown() override {
        Shop::ResetState();
        StoreHooks::Reset();
        OffscreenGameTest::TearDown();
    }
    // The colour of a widget near its left edge, half-way down, on the last frame.
    eng::Rgba CentreOf(eng::Object* widget) {
        // The hit result is dropped: the call is made for its effect on the UI, before the
        // widget's rectangle is read.
        eng::UiSystem::Install(*engine_).HitTest({0, 0});
        const eng::Rect r = widget->Get<eng::RectTransform>()->ScreenRect();
        // For a widget at (100, 50) that is 400 wide and 300 high this reads the pixel at (148,
        // 200).
        return Pixels().ReadPixel(static_cast<int>(r.x + r.w * 0.12f), static_cast<int>(r.y + r.h * 0.5f));
    }
    // All three channels have to be strictly above their limits, so (216, 201, 166) just passes;
    // pure white passes too, and alpha is not looked at.
    static bool Cream(eng::Rgba c) { return c.r > 215 && c.g > 200 && c.b > 165; }
};

TEST_F(StoreViewsScreenshot, PromotionWindowSlidesInOverTheMap) {
    OpenMap();
    PromoOffer::ShowPromoWindow();
    // The exact position check below needs the slide to have ended, so the frames must outlast the
    // animation.
    Frames(100);
    ASSERT_EQ(Shop::WindowShowing(), "promo");
    eng::Object* window = engine_->Find("CanvasShop")->Find("Shop/PromoWindow/PromoWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->LocalPosition(), (eng::Vec2{0, 0}));
    PromoOfferView* view = window->Get<PromoOfferView>();
    // The offer runs for 48 hours, so moments after it starts less than two full days are left and
    // the label shows one day and 23 hours.
    EXPECT_EQ(view->ExpirationTimeLabel->text, "1d 23h");
    EXPECT_TRUE(window->Find("Buy")->Get<eng::Button>()->interactable);
    EXPECT_TRUE(Cream(CentreOf(window))) << "the panel covers the map";
    Keep("POMELIA_STORE_SHOT_DIR", "promo_window.png");
}

TEST_F(StoreViewsScreenshot, VipInfoWindowShowsTheCountdown) {
    OpenMap();
    // Making the game engine installs this hook, so it can be called only after OpenMap. Seven
    // points give seven days of VIP.
    StoreHooks::addVipPoints(7);
    eng::Object* badge = engine_->Find("MapMain")->Find("Vip");
    ASSERT_NE(badge, nullptr);
    badge->Get<VipButton>()->ShowVipInfo();
    Frames(70);
    // The window is read after ShowVipInfo because the button makes it on first use.
    eng::Object* info = badge->Get<VipButton>()->vipInfo.Get();
    ASSERT_NE(info, nullptr);
    VipInfoView* view = info->Get<VipInfoView>();
    EXPECT_EQ(view->vipPointText->text, "You have 7 vip points");
    // rfind with position 0 is a prefix test. The seconds are left open because they depend on how
    // many frames have run since the points were added.
    EXPECT_EQ(view->countdownText->text.rfind("6d 23:59:", 0), 0u) << view->countdownText->text;
    EXPECT_TRUE(Cream(CentreOf(info->Find("Image")))) << "the panel covers the map";
    Keep("POMELIA_STORE_SHOT_DIR", "vip_info.png");
}

TEST_F(StoreViewsScreenshot, SuccessWindowShowsEachGoodWithItsOwnPicture) {
    OpenMap();
    Shop::Open();
    Frames(60);
    // The success window belongs to the shop's canvas, so the shop is opened and given time to
    // settle first. The two goods then become children named after their item, which is how the
    // checks find "gems/Icon" and "Vip/Icon".
    ShopCallbackView::Show(PurchasedItems{{ShopItemIDs::gems, 500}, {ShopItemIDs::Vip, 7}});
    Frames(60);
    ASSERT_EQ(Shop::WindowShowing(), "success");
    eng::Object* window = engine_->Find("CanvasShop")->Find("Shop/ShopCallback");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Find("gems/Icon")->Get<eng::Image>()->art, "gem");
    EXPECT_EQ(window->Find("Vip/Icon")->Get<eng::Image>()->art, "vip_crown")
        << "VIP is the crown, as on its badge";
    // The VIP count carries the unit "pts" to tell points from a number of items.
    EXPECT_EQ(window->Find("Vip/CountLabel")->Get<eng::Text>()->text, "+7pts");
    Keep("POMELIA_STORE_SHOT_DIR", "shop_success_vip.png");
}

}  // namespace
