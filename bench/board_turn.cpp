// The heaviest turn: a shot that bursts a group of about 100 and cuts about 300 bubbles loose. Reports the
// worst frame of the turn (matching, the burst sequence one bubble per physics step, the detachment pass, the
// falls) from the shot's hand-over until the session is playing again; no drawing. The time is the wall
// clock's; worst_frame_cpu_ms is the same frame in the thread's CPU time, which other work on a shared
// machine disturbs less.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>

#include "board/ball.h"
#include "board/creator_ball.h"
#include "board/level_data.h"
#include "board/square.h"
#include "board_scene.h"
#include "core/level_editor_base.h"
#include "engine/base/resources.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "scenes/game_board.h"

namespace {

constexpr int kEmptyLevel = 105;
constexpr double kFrame = 1.0 / 60.0;
// Catalogue codes: the burst colour and three colours hanging below it that make no group of their own.
constexpr int kRed = 3;
constexpr int kBelow[] = {1, 2, 5};
constexpr int kBurstRows = 9;     // rows 0-8 red: 99 bubbles, and the shot makes 100
constexpr int kHangingRows = 27;  // rows 9-35 below: 297 bubbles
// Star thresholds out of reach: the turn plays to its end instead of the level being won halfway through
// the burst (the fixture level has no pets, so its goal is complete from the start).
constexpr int kUnreachableScore = 1000000000;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::unique_ptr<eng::Engine> EmptyBoard() {
    auto engine = bench::BoardScene(kEmptyLevel);
    for (int i = 0; i < 30; ++i) engine->Frame(kFrame);  // built, the field has settled
    return engine;
}

Ball* Place(int row, int col, int code) {
    creatorBall& board = *creatorBall::Instance;
    const ItemKind* kind = LevelEditorBase::THIS->GetItem(code);
    Square* cell = board.GetSquare(row, col);
    Ball* ball = board.createBall(cell->object().Position(), kind->color, false, row, kind);
    cell->Busy(ball);
    return ball;
}

void BM_HeaviestTurnWorstFrame(benchmark::State& state) {
    double worstOfAll = 0;
    double worstCpuOfAll = 0;
    for (auto _ : state) {
        std::unique_ptr<eng::Engine> engine = EmptyBoard();
        for (int r = 0; r < kBurstRows; ++r)
            for (int c = 0; c < creatorBall::columns; ++c) Place(r, c, kRed);
        // Below the red rows: three colours that make no group, with a red chain down the left wall that
        // leads the burst up from the shot.
        for (int r = kBurstRows; r < kBurstRows + kHangingRows; ++r)
            for (int c = 0; c < creatorBall::columns; ++c) Place(r, c, c == 0 ? kRed : kBelow[(r + c) % 3]);
        Ball* shot = Place(kBurstRows + kHangingRows, 0, kRed);
        engine->Frame(kFrame);
        LevelData::star1 = LevelData::star2 = LevelData::star3 = kUnreachableScore;
        GameEvent::SetStatus(GameState::Playing);

        double worst = 0;
        double worstCpu = 0;
        const auto turn = std::chrono::steady_clock::now();
        auto timed = [&](auto&& step) {
            const auto t0 = std::chrono::steady_clock::now();
            const double c0 = ThreadCpuSeconds();
            step();
            worstCpu = std::max(worstCpu, ThreadCpuSeconds() - c0);
            worst =
                std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        };
        GameEvent::SetStatus(GameState::BlockedGame);
        timed([&] { shot->DestroyMatchColors(); });
        for (int i = 0; i < 60 * 30 && GameEvent::Status() != GameState::Playing; ++i)
            timed([&] { engine->Frame(kFrame); });
        benchmark::DoNotOptimize(turn);
        state.SetIterationTime(worst);
        worstOfAll = std::max(worstOfAll, worst);
        worstCpuOfAll = std::max(worstCpuOfAll, worstCpu);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["worst_frame_ms"] = worstOfAll * 1e3;
    state.counters["worst_frame_cpu_ms"] = worstCpuOfAll * 1e3;
}
BENCHMARK(BM_HeaviestTurnWorstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
