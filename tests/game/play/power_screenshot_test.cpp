// The power-up effects drawn off-screen in the game scene: a blast, the growth and the wash in progress.
// Each picture must show the effect's own colours where it runs. Set POMELIA_POWER_SHOT_DIR to a folder
// to keep the pictures (power_blast.png, power_grow.png, power_wash.png).
#include <gtest/gtest.h>

#include "game/play/offscreen_game_fixture.h"

#include <cstdlib>
#include <functional>
#include <string>

#include "board/ball.h"
#include "board/creator_ball.h"
#include "board/level_data.h"
#include "board/square.h"
#include "core/level_editor_base.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "engine/store/store.h"
#include "play/boost_variables.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "progress/init_script.h"
#include "scenes/game_app.h"
#include "scenes/game_parts.h"
#include "scenes/game_powerups.h"

namespace {

// A packaged level that offers all four power-ups.
constexpr int kPackagedLevel = 10;
constexpr int kFire = 16, kGrow = 17, kWater = 18;

class PowerScreenshot : public OffscreenGameTest {
protected:
    void SetUp() override {
        MakeEngine(kPackagedLevel, 11);
        engine_->RegisterScene("power_shot", [](eng::Engine& e, eng::Scene& scene) {
            game_scene::BuildGameScene(e, scene);
            if (!e.Find("CanvasPowerups")) game_powerups::BuildPowerups(e, scene);
        });
        ASSERT_TRUE(engine_->LoadScene("power_shot"));
        Frames(2);
        for (int i = 0; i < 600 && creatorBall::Instance && creatorBall::Instance->levelMoving; ++i)
            Frames(1);
        Frames(30);
        GameEvent::SetStatus(GameState::Playing);
        Frames(1);
    }
    // The bubble in cell (row, col) turned into catalogue kind `code`.
    Ball* MakeKind(int row, int col, int code) {
        Square* cell = creatorBall::Instance->GetSquare(row, col);
        Ball* ball = cell->Busy();
        if (!ball) return nullptr;
        ball->SetKind(LevelEditorBase::THIS->GetItem(code));
        return ball;
    }
    // Pixels within `reach` screen pixels of world point `at` that pass `test`.
    int PixelsNear(eng::Vec2 at, int reach, const std::function<bool(eng::Rgba)>& test) {
        const eng::Vec2 p = ToScreen(at);
        int n = 0;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                n += test(Pixels().ReadPixel(int(p.x) + dx, int(p.y) + dy));
        return n;
    }
    void Keep(const std::string& name) { OffscreenGameTest::Keep("POMELIA_POWER_SHOT_DIR", name); }
};

TEST_F(PowerScreenshot, TheEffectsShowWhileTheyRun) {
    // Fire: warm yellow-orange light over the blast.
    Ball* fire = MakeKind(3, 5, kFire);
    ASSERT_TRUE(fire);
    const eng::Vec2 fireAt = fire->Position();
    fire->ExecutePowerup({});
    Frames(14);
    EXPECT_GT(PixelsNear(fireAt, 40, [](eng::Rgba c) { return c.r > 200 && c.g > 100 && c.b + 80 < c.r; }),
              40);
    Keep("power_blast.png");
    Frames(150);

    // Growth: green leaves up the column.
    Ball* grow = MakeKind(5, 2, kGrow);
    ASSERT_TRUE(grow);
    const eng::Vec2 leafAt = creatorBall::Instance->GetSquare(3, 2)->object().Position();
    grow->ExecutePowerup({});
    Frames(30);
    EXPECT_GT(PixelsNear(leafAt, 25, [](eng::Rgba c) { return c.g > 140 && c.r < 200 && c.b < 120; }), 30);
    Keep("power_grow.png");
    Frames(150);

    // Wash: blue waves along a row.
    Ball* water = MakeKind(4, 8, kWater);
    ASSERT_TRUE(water);
    const eng::Vec2 waveAt = water->Position();
    water->ExecutePowerup({});
    Frames(12);
    EXPECT_GT(PixelsNear(waveAt, 25, [](eng::Rgba c) { return c.b > 180 && c.r < 150; }), 30);
    Keep("power_wash.png");
}

}  // namespace
