// Aim line benchmarks: computing and drawing one aim line per frame on a full board, aimed straight at
// the field and aimed at a side wall (line cast, bounce ray), and the three lines of a TRIPLE bubble.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "board/ball.h"
#include "board/creator_ball.h"
#include "board/square.h"
#include "board_scene.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/store/store.h"
#include "play/draw_line_optimal.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "scenes/game_aim.h"
#include "scenes/game_board.h"
#include "scenes/game_launcher.h"

namespace {

constexpr int kFullLevel = 170;
constexpr double kFrame = 1.0 / 60.0;

struct AimBench {
    std::unique_ptr<eng::Engine> engine;
    DrawLineOptimal* aim = nullptr;
};

// The board, launcher and aim line of the game scene on the full fixture level, Playing, with a bubble in
// the launch slot.
AimBench MakeBench() {
    AimBench b;
    b.engine = bench::FixtureEngine();
    b.engine->AddSubsystem<eng::Input>()->SetScreenSize(540, 960);
    b.engine->store().SetInt("OpenLevel", kFullLevel);
    b.engine->RegisterScene("aim_bench", [](eng::Engine& e, eng::Scene& scene) {
        game_board::BuildBoard(e, scene);
        game_launcher::BuildLauncher(e, scene);
        game_aim::BuildAimLine(e, scene);
    });
    b.engine->LoadScene("aim_bench");
    for (int i = 0; i < 120; ++i) b.engine->Frame(kFrame);
    Square* slot = b.engine->Find(Square::kLaunchSlot)->Get<Square>();
    if (!slot->Busy()) {
        Ball* ball = creatorBall::Instance->createBall(slot->object().Position(), ItemColor::RED, false, 0,
                                                       LevelEditorBase::THIS->GetSimpleKind(ItemColor::RED));
        ball->SetupBall(true, 0, ball->itemKind);
        ball->NotSorting = true;
        slot->Busy(ball);
    }
    GameEvent::SetStatus(GameState::Playing);
    b.aim = b.engine->FindComponent<DrawLineOptimal>();
    return b;
}

// Points the pointer at `degrees` from straight up, 5 units from the launch slot.
void PointAt(AimBench& b, float degrees) {
    const float r = degrees * eng::kDegToRad;
    const eng::Vec2 world = b.aim->waypoints[0] + eng::Vec2{std::sin(r), std::cos(r)} * 5.0f;
    const eng::Vec2 screen = eng::Camera::Main(*b.engine)->WorldToScreen(world, {540, 960});
    b.engine->Get<eng::Input>()->PushPointerMove(screen);
    b.engine->Frame(kFrame);
}

// One recomputation and redraw of line `line` at an aim that alternates between two angles, so that the
// pointer always moves.
void RunDraw(benchmark::State& state, float degrees, int line) {
    AimBench b = MakeBench();
    PointAt(b, degrees);
    bool flip = false;
    for (auto _ : state) {
        state.PauseTiming();
        PointAt(b, degrees + (flip ? 0.5f : 0.0f));
        flip = !flip;
        b.aim->startAnim = false;
        state.ResumeTiming();
        b.aim->Draw(b.aim->waypoints, line);
        benchmark::DoNotOptimize(mainscript::Instance->BallOnLine[line].Get());
    }
}

void BM_AimAtField(benchmark::State& state) {
    RunDraw(state, 5, 0);
}
BENCHMARK(BM_AimAtField)->Unit(benchmark::kMicrosecond);

void BM_AimAtWallWithBounce(benchmark::State& state) {
    RunDraw(state, -45, 0);
}
BENCHMARK(BM_AimAtWallWithBounce)->Unit(benchmark::kMicrosecond);

// A whole frame while aiming with a TRIPLE bubble: three lines computed, drawn and scrolled.
void BM_FrameWithThreeLines(benchmark::State& state) {
    AimBench b = MakeBench();
    mainscript::Instance->lauchingBall->PowerUp(Powerups::TRIPLE);
    const eng::Vec2 screen =
        eng::Camera::Main(*b.engine)->WorldToScreen(b.aim->waypoints[0] + eng::Vec2{-2, 5}, {540, 960});
    b.engine->Get<eng::Input>()->PushPointerDown(screen);
    b.engine->Frame(kFrame);
    float dx = 0;
    for (auto _ : state) {
        dx = dx > 0 ? 0 : 0.02f;
        b.engine->Get<eng::Input>()->PushPointerMove(screen + eng::Vec2{dx * 100, 0});
        b.engine->Frame(kFrame);
        benchmark::DoNotOptimize(b.aim->textureOffset);
    }
}
BENCHMARK(BM_FrameWithThreeLines)->Unit(benchmark::kMicrosecond);

}  // namespace
