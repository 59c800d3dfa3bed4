// VIP and the offer in the whole game: the map's VIP badge and info window, the offer button, the links
// the game engine installs (no life spent during VIP, purchases extending VIP and ending the offer), and
// the session dump's "vip" and "promo".
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/headless_game_options.h"
#include "progress/init_script.h"
#include "progress/map/map_progress_manager.h"
#include "progress/menus/menu_manager.h"
#include "scenes/game_app.h"
#include "scenes/session_dump.h"
#include "store/promo/promo_offer.h"
#include "store/promo/promo_offer_view.h"
#include "store/store_hooks.h"
#include "store/vip/vip_button.h"
#include "store/vip/vip_info_view.h"
#include "store/vip/vip_status.h"
#include "support/engine_fixture.h"
#include "support/used_bonuses.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class VipPromoMapTest : public ::testing::Test {
protected:
    void SetUp() override { InitScript::ResetState(); }
    void TearDown() override {
        engine_.reset();
        StoreHooks::Reset();
    }

    // The game engine on this test's data folder, with level 1 won so the splash would go to the map.
    // `later`: how long after the first start this one is.
    eng::Engine& Start(eng::TimeSpan later = {}) {
        engine_.reset();
        pomelia::AppOptions o = test::HeadlessGameOptions(dir_.Path());
        o.manualStart = o.manualStart + later;
        engine_ = pomelia::CreateGameEngine(o);
        store().SetInt(StoreMapProgressManager::GetLevelKey(1), 3);
        store().Save();
        // Level 2 is open: without this the ready prize wheel would open over the map's buttons.
        eng::test::UseBonuses(*engine_);
        return *engine_;
    }
    eng::Engine& engine() { return *engine_; }
    eng::Store& store() { return engine_->store(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame(kFrame);
    }
    void Seconds(double s) { Frames(static_cast<int>(std::ceil(s / kFrame))); }
    void OpenMap() {
        ASSERT_TRUE(engine().LoadScene("map"));
        Frames(2);
    }
    // Taps the middle of a widget.
    void TapWidget(eng::Object* widget) {
        eng::UiSystem::Install(engine()).HitTest({0, 0});
        const eng::Rect r = widget->Get<eng::RectTransform>()->ScreenRect();
        auto* input = engine().Get<eng::Input>();
        input->PushPointerDown({r.x + r.w / 2, r.y + r.h / 2});
        Frames(1);
        input->PushPointerUp({r.x + r.w / 2, r.y + r.h / 2});
        Frames(2);
    }
    eng::Object* MapBar(const char* child) {
        eng::Object* bar = engine().Find("MapMain");
        return bar ? bar->Find(child) : nullptr;
    }

    eng::test::TempDir dir_;
    std::unique_ptr<eng::Engine> engine_;
};

TEST_F(VipPromoMapTest, VipBadgeShowsPointsAndOpensTheInfoWindow) {
    Start();
    OpenMap();
    eng::Object* badge = MapBar("Vip");
    ASSERT_NE(badge, nullptr);
    VipButton* vip = badge->Get<VipButton>();
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->vipPointText->text, "0");

    // A VIP purchase raises the hook the game engine installed; the badge follows at once.
    ASSERT_TRUE(StoreHooks::addVipPoints);
    StoreHooks::addVipPoints(7);
    EXPECT_EQ(vip->vipPointText->text, "7");

    TapWidget(badge);
    eng::Object* info = vip->vipInfo.Get();
    ASSERT_NE(info, nullptr) << "the window is made on first use";
    EXPECT_TRUE(info->ActiveInHierarchy());
    ASSERT_NE(info->Parent(), nullptr);
    EXPECT_EQ(info->Parent()->Name(), "CanvasGlobal");
    Seconds(1.1);
    VipInfoView* view = info->Get<VipInfoView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->countdownText->text, "6d 23:59:58");
    EXPECT_EQ(view->vipPointText->text, "You have 7 vip points");
    const std::vector<std::string> menus = MenuManager::Instance->ShowingMenus();
    EXPECT_EQ(menus.back(), "VipInfo");

    // The second tap shows the same window again.
    MenuManager::Instance->CloseTopMenu();
    Seconds(0.6);
    EXPECT_FALSE(info->ActiveInHierarchy());
    vip->ShowVipInfo();
    EXPECT_EQ(vip->vipInfo.Get(), info);
    EXPECT_TRUE(info->ActiveInHierarchy());
}

// Regression: the menu holder's VIP dialog was a placeholder of its own beside the real VIP window.
TEST_F(VipPromoMapTest, TheMenuHoldersVipDialogIsTheRealVipWindow) {
    Start();
    OpenMap();
    EXPECT_EQ(engine().Find("VipInfoDialog"), nullptr) << "no placeholder is built";
    MenuManager* menus = MenuManager::Instance.Get();
    ASSERT_NE(menus, nullptr);
    menus->ShowVipInfoDialog();
    VipButton* vip = MapBar("Vip")->Get<VipButton>();
    eng::Object* info = vip->vipInfo.Get();
    ASSERT_NE(info, nullptr) << "the badge's window is made and shown";
    EXPECT_TRUE(info->ActiveInHierarchy());
    EXPECT_NE(info->Get<VipInfoView>(), nullptr);
    EXPECT_EQ(menus->VipInfoDialog.Get(), info);
    Seconds(0.5);
    EXPECT_EQ(menus->ShowingMenus(), std::vector<std::string>{"VipInfo"});
    menus->CloseTopMenu();
    Seconds(0.6);
    menus->ShowVipInfoDialog();
    EXPECT_EQ(vip->vipInfo.Get(), info) << "the same window again";
    EXPECT_TRUE(info->ActiveInHierarchy());
}

TEST_F(VipPromoMapTest, NoLifeIsSpentDuringVipAndLivesAreSpentAgainAfterIt) {
    Start();
    OpenMap();
    InitScript::AddLife(5);
    const int lives = InitScript::Lifes;
    StoreHooks::addVipPoints(1);
    InitScript::SpendLife(1);
    EXPECT_EQ(InitScript::Lifes, lives) << "VIP keeps the life";
    engine().clock().Jump(eng::TimeSpan::FromHours(24));
    InitScript::SpendLife(1);
    EXPECT_EQ(InitScript::Lifes, lives - 1) << "after the expiry a lost level costs a life again";
}

TEST_F(VipPromoMapTest, OfferButtonCountsDownAndHidesWhenPromoIsBought) {
    Start();
    OpenMap();
    eng::Object* button = MapBar("PromoOffer");
    ASSERT_NE(button, nullptr);
    PromoOfferView* view = button->Get<PromoOfferView>();
    ASSERT_NE(view, nullptr);
    Seconds(0.2);
    EXPECT_EQ(view->ExpirationTimeLabel->text, "1d 23h");
    ASSERT_TRUE(StoreHooks::promoOfferClaimed);
    StoreHooks::promoOfferClaimed();
    Frames(1);
    EXPECT_FALSE(button->ActiveInHierarchy());
    EXPECT_FALSE(PromoOffer::IsPromoOfferAvailable);
}

TEST_F(VipPromoMapTest, RestartFortySevenHoursAfterTheFirstMapVisitShowsOneHourLeft) {
    Start();
    OpenMap();
    Seconds(1);
    // The player quits and comes back 47 hours later.
    Start(eng::TimeSpan::FromHours(47));
    OpenMap();
    Seconds(0.2);
    PromoOfferView* view = MapBar("PromoOffer")->Get<PromoOfferView>();
    EXPECT_EQ(view->ExpirationTimeLabel->text.rfind("59m ", 0), 0u) << view->ExpirationTimeLabel->text;
    nlohmann::json d = pomelia::DumpSession(engine(), 0);
    EXPECT_NEAR(d["promo"]["secondsLeft"].get<double>(), 3600, 3);
}

TEST_F(VipPromoMapTest, DumpHoldsVipAndPromo) {
    Start();
    OpenMap();
    nlohmann::json d = pomelia::DumpSession(engine(), 0);
    EXPECT_EQ(d["vip"]["active"], false);
    EXPECT_TRUE(d["vip"]["expiry"].is_null());
    EXPECT_EQ(d["promo"]["active"], true);
    EXPECT_NEAR(d["promo"]["secondsLeft"].get<double>(), 48 * 3600, 2);

    StoreHooks::addVipPoints(2);
    StoreHooks::promoOfferClaimed();
    d = pomelia::DumpSession(engine(), 0);
    EXPECT_EQ(d["vip"]["active"], true);
    EXPECT_EQ(d["vip"]["expiry"], VipStatus::ExpirationDay().ToRoundTrip());
    EXPECT_EQ(d["promo"]["active"], false);
    EXPECT_EQ(d["promo"]["secondsLeft"], 0);
}

TEST_F(VipPromoMapTest, VipAndOfferStartAfreshWithEachEngine) {
    // The statics hold one engine's state: a second game engine on another store must not inherit it.
    Start();
    OpenMap();
    StoreHooks::addVipPoints(3);
    StoreHooks::promoOfferClaimed();
    store().Save();
    eng::test::TempDir other;
    engine_.reset();
    engine_ = pomelia::CreateGameEngine(test::HeadlessGameOptions(other.Path()));
    EXPECT_FALSE(VipStatus::isVIP());
    EXPECT_TRUE(PromoOffer::IsPromoOfferAvailable);
    engine_.reset();
}

}  // namespace
