// Costs of the animation layer: frames of many animators playing looping clips, and of animators whose
// one-shot clips have finished (they should cost next to nothing).
#include <benchmark/benchmark.h>

#include "engine/anim/animator.h"
#include "engine/anim/stock_clips.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"

namespace {

using namespace eng;

EngineConfig Manual() {
    EngineConfig c;
    c.manualClock = true;
    return c;
}

// One frame of `range(0)` bubbles, each with an animator breathing its scale and fading its sprite.
void BM_FramePlayingAnimators(benchmark::State& state) {
    Engine engine(Manual());
    auto pulse = ClipBuilder("idle")
                     .Length(1)
                     .Loop()
                     .Scale(0, 1.0f)
                     .Scale(0.5f, 1.1f, Interp::Smooth)
                     .Scale(1, 1.0f, Interp::Smooth)
                     .Alpha(0, 1)
                     .Alpha(0.5f, 0.5f)
                     .Alpha(1, 1)
                     .Share();
    for (int i = 0; i < state.range(0); ++i) {
        Object* o = engine.CreateObject("ball");
        o->Add<SpriteRenderer>("ball_red");
        o->Add<Animator>()->AddClip(pulse);
    }
    engine.Frame(1.0 / 60);
    for (auto _ : state) engine.Frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FramePlayingAnimators)->Arg(1000);

// One frame of `range(0)` animators whose pop-in has ended.
void BM_FrameFinishedAnimators(benchmark::State& state) {
    Engine engine(Manual());
    auto pop = PopIn().Share();
    for (int i = 0; i < state.range(0); ++i) engine.CreateObject("ball")->Add<Animator>()->AddClip(pop);
    for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60);
    for (auto _ : state) engine.Frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameFinishedAnimators)->Arg(1000);

// Engine frame with the same objects and no animators, for comparison.
void BM_FrameNoAnimators(benchmark::State& state) {
    Engine engine(Manual());
    for (int i = 0; i < state.range(0); ++i) engine.CreateObject("ball")->Add<SpriteRenderer>("ball_red");
    engine.Frame(1.0 / 60);
    for (auto _ : state) engine.Frame(1.0 / 60);
}
BENCHMARK(BM_FrameNoAnimators)->Arg(1000);

}  // namespace
