// Costs of the engine runtime: resuming routines and running frames over many idle objects.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/engine.h"

namespace {

using namespace eng;

class Idle : public Component {};

class Host : public Component {};

Routine Loop(std::shared_ptr<long> n) {
    for (;;) {
        co_await NextFrame();
        ++*n;
    }
}

EngineConfig Manual() {
    EngineConfig c;
    c.manualClock = true;
    return c;
}

// One frame with `range(0)` routines each resumed once: the per-routine resume cost is time / routines.
void BM_RoutineResume(benchmark::State& state) {
    Engine engine(Manual());
    Host* host = engine.CreateObject("host")->Add<Host>();
    auto n = std::make_shared<long>(0);
    for (int i = 0; i < state.range(0); ++i) host->StartRoutine(Loop(n));
    for (auto _ : state) engine.Frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutineResume)->Arg(1000);

// One frame of a scene holding 2,000 objects whose components have no per-frame hooks.
void BM_FrameIdleObjects(benchmark::State& state) {
    Engine engine(Manual());
    Object* root = engine.CreateObject("-Ball");
    for (int i = 0; i < state.range(0); ++i) engine.CreateObject("ball", root)->Add<Idle>();
    engine.Frame(1.0 / 60);
    for (auto _ : state) engine.Frame(1.0 / 60);
}
BENCHMARK(BM_FrameIdleObjects)->Arg(2000);

}  // namespace
