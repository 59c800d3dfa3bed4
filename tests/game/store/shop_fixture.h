#pragma once
// The whole game engine on a temporary data folder, for the shop's tests: the map or the game beneath,
// the shop opened through its gem chip or Shop::Open, taps on widgets, and the store sheet answered.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/headless_game_options.h"
#include "platform/platform_services.h"
#include "platform/purchase/store_sheet.h"
#include "progress/init_script.h"
#include "scenes/game_app.h"
#include "scenes/shop_scene.h"
#include "store/shop/shop.h"
#include "store/store_hooks.h"
#include "support/engine_fixture.h"

class ShopTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        InitScript::ResetState();
        Shop::ResetState();
        StoreHooks::Reset();
    }
    void TearDown() override {
        engine_.reset();
        Shop::ResetState();
        StoreHooks::Reset();
    }

    // A game engine on this test's data folder (kept across restarts, like a player's device).
    eng::Engine& Start() {
        engine_.reset();
        Shop::ResetState();
        pomelia::AppOptions o = test::HeadlessGameOptions(dir_.Path());
        engine_ = pomelia::CreateGameEngine(o);
        return *engine_;
    }
    eng::Engine& engine() { return *engine_; }
    plat::LocalPurchaseService& Purchases() { return plat::PlatformServices::Of(engine())->Purchases(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame(kFrame);
    }
    void Seconds(double s) { Frames(static_cast<int>(std::ceil(s / kFrame))); }

    void LoadMap() {
        ASSERT_TRUE(engine().LoadScene("map"));
        Frames(3);
    }
    // Opens the shop and lets its window slide in.
    void OpenShop() {
        Shop::Open();
        Seconds(1.5);
        ASSERT_TRUE(engine().GetScene("Shop")) << "the shop scene loaded";
    }

    // Presses and releases the pointer on the middle of the widget; the click lands a frame later.
    void Tap(eng::Object* widget) {
        ASSERT_NE(widget, nullptr);
        const eng::Rect r = widget->Get<eng::RectTransform>()->ScreenRect();
        const eng::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
        auto* input = engine().Get<eng::Input>();
        input->PushPointerDown(at);
        Frames(1);
        input->PushPointerUp(at);
        Frames(2);
    }
    eng::Object* BuyButton(const std::string& id) {
        return shop_scene::ClickTarget(engine(), "Shop/Buy/" + id);
    }
    eng::Button* ButtonOf(const std::string& id) {
        eng::Object* o = BuyButton(id);
        return o ? o->Get<eng::Button>() : nullptr;
    }
    plat::StoreSheet* Sheet() { return engine().FindComponent<plat::StoreSheet>(); }
    // The result window's row `name`, shown or not.
    eng::Object* ResultRow(const std::string& name) {
        eng::Object* root = engine().Find("CanvasShop");
        return root ? root->Find(name.empty() ? "Shop/ShopCallback" : "Shop/ShopCallback/" + name) : nullptr;
    }
    std::string RowCount(const std::string& name);

    eng::test::TempDir dir_;
    eng::LogCapture log_;
    std::unique_ptr<eng::Engine> engine_;
};

inline std::string ShopTest::RowCount(const std::string& name) {
    eng::Object* row = ResultRow(name);
    eng::Object* label = row ? row->Find("CountLabel") : nullptr;
    auto* text = label ? label->Get<eng::Text>() : nullptr;
    return text ? text->text : "";
}
