// Board benchmarks: building a full 70-row level, one matching pass and one detachment pass on a full
// board, the detachment pass at growing board sizes (it must grow linearly with the bubbles), and the pass
// after a small change and after the whole field moved (every link made anew).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "board/ball.h"
#include "board/creator_ball.h"
#include "board/level_data.h"
#include "board/square.h"
#include "board_scene.h"
#include "core/level_editor_base.h"
#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "play/mainscript.h"
#include "scenes/game_board.h"

namespace {

constexpr int kFullLevel = 170;
constexpr double kFrame = 1.0 / 60.0;

// A fresh engine with the game scene loaded on the full fixture level; the board is built by Frame().
std::unique_ptr<eng::Engine> MakeEngine() {
    return bench::BoardScene(kFullLevel);
}

void BM_LoadAndBuildFullLevel(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<eng::Engine> engine = MakeEngine();
        state.ResumeTiming();
        engine->Frame(kFrame);  // starts the board builder: load, cells, bubbles, links, binding
        benchmark::DoNotOptimize(creatorBall::Instance->built);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAndBuildFullLevel)->Unit(benchmark::kMillisecond);

void BM_MatchingPassFullBoard(benchmark::State& state) {
    std::unique_ptr<eng::Engine> engine = MakeEngine();
    engine->Frame(kFrame);
    // A bubble in the middle of the board: its group is the bubbles of its colour around it.
    Ball* ball = creatorBall::Instance->GetSquare(35, 5)->Busy();
    for (auto _ : state) {
        ball->checkNearestColor();
        state.PauseTiming();
        mainscript::Instance->StopAllRoutines();  // the burst sequence is not measured
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MatchingPassFullBoard)->Unit(benchmark::kMicrosecond);

// The detachment pass on a board whose first `rows` rows are full: re-linking and the support search
// (everything hangs, so every pass does the same work).
void BM_DetachmentPass(benchmark::State& state) {
    std::unique_ptr<eng::Engine> engine = MakeEngine();
    engine->Frame(kFrame);
    const int rows = static_cast<int>(state.range(0));
    for (int r = rows; r < 70; ++r)
        for (int c = 0; c < 11; ++c)
            if (Ball* b = creatorBall::Instance->GetSquare(r, c)->Busy()) engine->Destroy(&b->object());
    engine->Frame(kFrame);
    mainscript& session = *mainscript::Instance;
    for (auto _ : state) {
        session.DropUnsupportedBalls();
        benchmark::DoNotOptimize(session.controlArray.size());
    }
    state.SetComplexityN(rows * 11);
}
BENCHMARK(BM_DetachmentPass)->Arg(10)->Arg(20)->Arg(40)->Arg(70)->Complexity()->Unit(benchmark::kMicrosecond);

// The detachment pass on the full board after a turn changed it a little: one bubble in the middle moves
// to and fro between passes, as a push-back nudge leaves it, so the bubbles around it are linked anew.
void BM_DetachmentPassAfterANudge(benchmark::State& state) {
    std::unique_ptr<eng::Engine> engine = MakeEngine();
    engine->Frame(kFrame);
    mainscript& session = *mainscript::Instance;
    Ball* nudged = creatorBall::Instance->GetSquare(35, 5)->Busy();
    float step = 0.05f;
    for (auto _ : state) {
        state.PauseTiming();
        nudged->object().SetPosition(nudged->object().Position() + eng::Vec2{step, 0});
        step = -step;
        state.ResumeTiming();
        session.DropUnsupportedBalls();
        benchmark::DoNotOptimize(session.controlArray.size());
    }
}
BENCHMARK(BM_DetachmentPassAfterANudge)->Unit(benchmark::kMicrosecond);

// The worst case: the whole field moved since the last pass (a scroll), so every bubble is linked anew.
void BM_DetachmentPassAfterAScroll(benchmark::State& state) {
    std::unique_ptr<eng::Engine> engine = MakeEngine();
    engine->Frame(kFrame);
    mainscript& session = *mainscript::Instance;
    eng::Object* field = creatorBall::Instance->Meshes.Get();
    float step = 0.01f;
    for (auto _ : state) {
        state.PauseTiming();
        field->SetPosition(field->Position() + eng::Vec2{0, step});
        step = -step;
        state.ResumeTiming();
        session.DropUnsupportedBalls();
        benchmark::DoNotOptimize(session.controlArray.size());
    }
}
BENCHMARK(BM_DetachmentPassAfterAScroll)->Unit(benchmark::kMicrosecond);

}  // namespace
