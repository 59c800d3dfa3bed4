// One frame of 800 bubble sprites drawn off-screen at 540×960 (the software renderer), and the same
// scene with the null backend (what tests and the headless tool pay for rendering).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/null_backend.h"
#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr int kSprites = 800;
constexpr float kOrthoSize = 8.0f;  // 60 pixels per unit at 960 pixels high
constexpr float kBubble = 0.67f;    // ≈ 40 pixels

eng::Renderer* BuildScene(eng::Engine& engine, std::unique_ptr<eng::RenderBackend> backend) {
    auto* renderer = engine.AddSubsystem<eng::Renderer>(std::move(backend));
    engine.CreateObject("Camera")->Add<eng::Camera>()->orthographicSize = kOrthoSize;
    static const char* kArt[] = {"ball_red",   "ball_orange", "ball_yellow",
                                 "ball_green", "ball_blue",   "ball_violet"};
    eng::Random& random = engine.random();
    for (int i = 0; i < kSprites; ++i) {
        eng::Object* o = engine.CreateObject("Ball");
        o->SetPosition({random.Range(-4.2f, 4.2f), random.Range(-7.5f, 7.5f)});
        o->Add<eng::SpriteRenderer>(kArt[i % 6], eng::Vec2{kBubble, kBubble}, i % 3);
    }
    renderer->Render(engine);  // rasterise the art once, as the first frame of a level does
    return renderer;
}

void BM_SoftwareFrame800Sprites(benchmark::State& state) {
    eng::EngineConfig config;
    config.manualClock = true;
    eng::Engine engine(config);
    eng::Renderer* renderer = BuildScene(engine, eng::SoftwareBackend::Create(540, 960));
    for (auto _ : state) renderer->Render(engine);
    state.counters["sprites"] = renderer->backend().Stats().sprites;
}
BENCHMARK(BM_SoftwareFrame800Sprites)->Unit(benchmark::kMillisecond);

void BM_NullFrame800Sprites(benchmark::State& state) {
    eng::EngineConfig config;
    config.manualClock = true;
    eng::Engine engine(config);
    eng::Renderer* renderer = BuildScene(engine, std::make_unique<eng::NullBackend>(540, 960));
    for (auto _ : state) renderer->Render(engine);
}
BENCHMARK(BM_NullFrame800Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace
