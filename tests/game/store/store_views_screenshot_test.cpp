// The promotion window and the VIP info window drawn off-screen over the level map: each must cover the
// map with its own panel and show its texts. Set POMELIA_STORE_SHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/play/offscreen_game_fixture.h"
#include "platform/purchase/purchase_types.h"
#include "progress/map/map_progress_manager.h"
#include "scenes/promo_window.h"
#include "store/promo/promo_offer.h"
#include "store/promo/promo_offer_view.h"
#include "store/store_hooks.h"
#include "store/vip/vip_button.h"
#include "store/vip/vip_info_view.h"

namespace {

class StoreViewsScreenshot : public OffscreenGameTest {
protected:
    void OpenMap() {
        MakeEngine(1, 11);
        for (int level = 1; level <= 6; ++level)
            engine_->store().SetInt(StoreMapProgressManager::GetLevelKey(level), 1 + level % 3);
        engine_->store().SetInt(PromoOffer::KEY_PROMO_OFFER_FIRST_TIME, 1);
        ASSERT_TRUE(engine_->LoadScene("map"));
        Frames(30);
    }
    void TearDown() override {
        StoreHooks::Reset();
        OffscreenGameTest::TearDown();
    }
    // The colour of a widget near its left edge, half-way down, on the last frame.
    eng::Rgba CentreOf(eng::Object* widget) {
        eng::UiSystem::Install(*engine_).HitTest({0, 0});
        const eng::Rect r = widget->Get<eng::RectTransform>()->ScreenRect();
        return Pixels().ReadPixel(static_cast<int>(r.x + r.w * 0.12f), static_cast<int>(r.y + r.h * 0.5f));
    }
    static bool Cream(eng::Rgba c) { return c.r > 215 && c.g > 200 && c.b > 165; }
};

TEST_F(StoreViewsScreenshot, PromotionWindowSlidesOverTheMap) {
    OpenMap();
    plat::Product promo;
    promo.id = "promo";
    promo.title = "Welcome Offer";
    promo.priceText = "$1.99";
    promo.delivers = {
        {"gems", 1500}, {"aimBoost", 3}, {"colorBallBoost", 3}, {"extraSwitchBallsBoost", 3}, {"Vip", 3}};
    eng::Object* canvas = &eng::CreateCanvas(*engine_, "ShopCanvas", 70)->object();
    const promo_window::Parts parts = promo_window::Build(canvas, &promo);
    ASSERT_NE(parts.view, nullptr);
    Frames(2);
    parts.view->ShowWindow();
    Frames(80);
    EXPECT_EQ(parts.window->LocalPosition(), (eng::Vec2{0, 0}));
    EXPECT_EQ(parts.view->ExpirationTimeLabel->text, "1d 23h");
    EXPECT_TRUE(parts.buyButton->interactable);
    EXPECT_TRUE(Cream(CentreOf(parts.window))) << "the panel covers the map";
    Keep("POMELIA_STORE_SHOT_DIR", "promo_window.png");
}

TEST_F(StoreViewsScreenshot, VipInfoWindowShowsTheCountdown) {
    OpenMap();
    StoreHooks::addVipPoints(7);
    eng::Object* badge = engine_->Find("MapMain")->Find("Vip");
    ASSERT_NE(badge, nullptr);
    badge->Get<VipButton>()->ShowVipInfo();
    Frames(70);
    eng::Object* info = badge->Get<VipButton>()->vipInfo.Get();
    ASSERT_NE(info, nullptr);
    VipInfoView* view = info->Get<VipInfoView>();
    EXPECT_EQ(view->vipPointText->text, "You have 7 vip points");
    EXPECT_EQ(view->countdownText->text.rfind("6d 23:59:", 0), 0u) << view->countdownText->text;
    EXPECT_TRUE(Cream(CentreOf(info->Find("Image")))) << "the panel covers the map";
    Keep("POMELIA_STORE_SHOT_DIR", "vip_info.png");
}

}  // namespace
