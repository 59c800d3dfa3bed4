// One frame of the whole game scene (level 10, a full board with lamps and effects), with no drawing and
// with off-screen drawing at 540x960.
#include <benchmark/benchmark.h>

#include "core/level_editor_base.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "play/game_event.h"
#include "scenes/game_app.h"

namespace {

std::unique_ptr<eng::Engine> PlayingGame(pomelia::RenderTarget target) {
    pomelia::AppOptions o;
    o.manualClock = true;
    o.target = target;
    o.audio = false;
    o.seed = 1;
    auto engine = pomelia::CreateGameEngine(o);
    if (!LevelEditorBase::THIS) LevelEditorBase::Create();
    engine->store().SetInt("OpenLevel", 10);
    engine->LoadScene("game");
    for (int i = 0; i < 600 && GameEvent::Status() != GameState::Playing; ++i) engine->Frame(1.0 / 60);
    return engine;
}

void BM_GameFrameNoDrawing(benchmark::State& state) {
    auto engine = PlayingGame(pomelia::RenderTarget::None);
    for (auto _ : state) engine->Frame(1.0 / 60);
    // What the bot and the headless tool get out of a second of processor time.
    state.counters["game_s_per_cpu_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameFrameNoDrawing);

void BM_GameFrameOffscreen(benchmark::State& state) {
    auto engine = PlayingGame(pomelia::RenderTarget::Offscreen);
    for (auto _ : state) engine->Frame(1.0 / 60);
}
BENCHMARK(BM_GameFrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
