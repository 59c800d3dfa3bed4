// The aim line drawn off-screen in the game scene: aiming at the left wall shows the dotted line in the
// launch bubble's colour up to the wall and the bounce segment after it. Set POMELIA_AIM_SHOT_DIR to a
// folder to keep the pictures (aim_wall_short.png, aim_wall_long.png).
#include <gtest/gtest.h>

#include "game/play/offscreen_game_fixture.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "board/ball.h"
#include "board/level_data.h"
#include "board/square.h"
#include "core/level_editor_base.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "engine/store/store.h"
#include "play/boost_variables.h"
#include "play/draw_line_optimal.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "scenes/game_app.h"

namespace {

constexpr int kPackagedLevel = 3;

class AimScreenshot : public OffscreenGameTest {
protected:
    void SetUp() override { MakeEngine(kPackagedLevel, 7, 720, 1280); }

    // Loads the game scene and runs it until the pre-play banner has closed and play begins.
    void LoadGame() {
        ASSERT_TRUE(engine_->LoadScene("game"));
        for (int i = 0; i < 600 && GameEvent::Status() != GameState::Playing; ++i) Frames(1);
        ASSERT_EQ(GameEvent::Status(), GameState::Playing);
        CloseTip();
        Frames(30);
        aim_ = engine_->FindComponent<DrawLineOptimal>();
        ASSERT_NE(aim_, nullptr);
        ASSERT_TRUE(engine_->Find(Square::kLaunchSlot)->Get<Square>()->Busy()) << "no bubble to shoot";
    }
    eng::Vec2 Screen() { return engine_->Get<eng::Renderer>()->ScreenSize(); }
    void Press(eng::Vec2 world) {
        engine_->Get<eng::Input>()->PushPointerDown(ToScreen(world));
        Frames(2);
    }

    // Whether some pixel within a dot's reach of the world point `at` has the line colour `c`.
    bool LineColourNear(eng::Vec2 at, eng::Color c) {
        const eng::Vec2 px = ToScreen(at);
        const float reach =
            aim_->LineWorldWidth() * engine_->Get<eng::Renderer>()->LastView().PixelsPerUnit();
        for (int dy = -int(reach); dy <= int(reach); ++dy)
            for (int dx = -int(reach); dx <= int(reach); ++dx) {
                const eng::Rgba p = Pixels().ReadPixel(int(px.x) + dx, int(px.y) + dy);
                const auto near = [](uint8_t got, float want) { return std::abs(got - want * 255) < 40; };
                if (near(p.r, c.r) && near(p.g, c.g) && near(p.b, c.b)) return true;
            }
        return false;
    }
    void Keep(const std::string& name) { OffscreenGameTest::Keep("POMELIA_AIM_SHOT_DIR", name); }

    DrawLineOptimal* aim_ = nullptr;
};

TEST_F(AimScreenshot, AimingAtTheLeftWallDrawsTheLineAndItsBounce) {
    LoadGame();
    const eng::Vec2 s = aim_->waypoints[0];
    const float r = -45 * eng::kDegToRad;
    for (bool boosted : {false, true}) {
        SCOPED_TRACE(boosted ? "aim boost" : "short stub");
        BoostVariables::AimBoost = boosted;
        Press(s + eng::Vec2{std::sin(r), std::cos(r)} * (boosted ? 5.0f : 5.05f));
        ASSERT_TRUE(mainscript::Instance->touchTheBorder[0] || !mainscript::Instance->BallOnLine[0]);
        const eng::LineRenderer* line = aim_->vectorLines[0].Get();
        ASSERT_GT(line->width, 0);
        const eng::Vec2 p = line->points[1];
        ASSERT_LT(p.x, -3.0f) << "the line meets the left wall";
        const eng::Color c = aim_->col;
        // Dots along the first segment and along the bounce.
        for (float t : {0.35f, 0.6f, 0.85f})
            EXPECT_TRUE(LineColourNear(eng::Vec2::Lerp(s, p, t), c)) << "first segment at " << t;
        EXPECT_TRUE(LineColourNear(eng::Vec2::Lerp(p, line->points[2], 0.6f), c)) << "the bounce segment";
        Keep(boosted ? "aim_wall_long.png" : "aim_wall_short.png");
        engine_->Get<eng::Input>()->PushPointerUp(ToScreen({0, -6.5f}));
        Frames(2);
    }
}

}  // namespace
