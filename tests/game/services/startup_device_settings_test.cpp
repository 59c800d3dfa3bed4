// The whole game engine: the start-up scene fixes the display settings and picks the quality level for
// this machine's memory; going to the background schedules the reminders and coming back cancels them.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "game/headless_game_options.h"
#include "platform/device/device.h"
#include "platform/platform_services.h"
#include "progress/inventory_links.h"
#include "scenes/game_app.h"
#include "support/engine_fixture.h"

namespace pomelia {
namespace {

TEST(StartupDeviceSettings, TheSplashAppliesDisplayAndQualityAndTheGameKeepsItsReminders) {
    eng::test::TempDir dir;
    AppOptions o = ::test::HeadlessGameOptions(dir.Path());
    o.manualStart = eng::DateTime(2026, 6, 15, 9, 0, 0, 0, eng::DateTimeKind::Local);
    o.target = RenderTarget::Offscreen;
    o.seed = 3;
    auto engine = CreateGameEngine(o);
    auto* renderer = engine->Get<eng::Renderer>();
    renderer->display = {30, 0, false};
    ASSERT_TRUE(engine->LoadScene("startup"));
    for (int i = 0; i < 3; ++i) engine->Frame(1.0 / 60);

    EXPECT_TRUE(renderer->display.screenNeverSleeps);
    EXPECT_EQ(renderer->display.targetFrameRate, 60);
    EXPECT_EQ(renderer->display.vSyncCount, 1);
    bool highEnd = plat::SystemMemory().totalMb > 1536;
    EXPECT_EQ(renderer->quality().Current().name, highEnd ? "HighAndroid" : "LowAndroid");

    auto& notifications = plat::PlatformServices::Of(*engine)->Notifications();
    engine->Pause(true);
    EXPECT_EQ(notifications.Pending().size(), 4u);
    engine->Pause(false);
    EXPECT_TRUE(notifications.Pending().empty());
    engine.reset();
    InventoryLinks::Clear();
}

}  // namespace
}  // namespace pomelia
