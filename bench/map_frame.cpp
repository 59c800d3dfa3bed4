// One frame of the level map: the packaged map standing still, and a 200-level map while the camera glides
// along it (labels change hands, tiles load and let go), with no drawing and with off-screen drawing at
// 540x960.
#include <benchmark/benchmark.h>

#include "core/level_editor_base.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "progress/map/levels_map.h"
#include "progress/map/map_camera.h"
#include "progress/map/map_progress_manager.h"
#include "scenes/game_app.h"
#include "scenes/map_scene.h"

namespace {

constexpr int kLongMap = 200;
// Glide speed: about one level point per 16 frames, a brisk fling.
constexpr float kGlidePerFrame = 0.16f;

std::unique_ptr<eng::Engine> MapEngine(pomelia::RenderTarget target, int levels) {
    pomelia::AppOptions o;
    o.manualClock = true;
    o.target = target;
    o.audio = false;
    o.seed = 1;
    auto engine = pomelia::CreateGameEngine(o);
    if (!LevelEditorBase::THIS) LevelEditorBase::Create();
    // The first half of a long map is played, so points show every picture.
    for (int n = 1; n < levels / 2; ++n)
        engine->store().SetInt(StoreMapProgressManager::GetLevelKey(n), 1 + n % 3);
    engine->RegisterScene("longmap", [levels](eng::Engine& e, eng::Scene&) {
        map_scene::BuildMap(e, levels);
        map_scene::BuildMapHud(e);
    });
    engine->LoadScene(levels > 0 ? "longmap" : "map");
    for (int i = 0; i < 10; ++i) engine->Frame(1.0 / 60);
    return engine;
}

// Moves the camera by `step` each frame, turning at the ends of the map.
void Glide(eng::Engine& engine, float& step) {
    MapCamera* cam = LevelsMap::_instance ? LevelsMap::_instance->MapCamera.Get() : nullptr;
    if (!cam) return;
    const eng::Vec2 before = cam->object().Position();
    cam->SetPosition(before + eng::Vec2{0, step});
    if (cam->object().Position().y == before.y) step = -step;
    engine.Frame(1.0 / 60);
}

void BM_MapFrameStillNoDrawing(benchmark::State& state) {
    auto engine = MapEngine(pomelia::RenderTarget::None, 0);
    for (auto _ : state) engine->Frame(1.0 / 60);
}
BENCHMARK(BM_MapFrameStillNoDrawing);

void BM_MapFrameStillOffscreen(benchmark::State& state) {
    auto engine = MapEngine(pomelia::RenderTarget::Offscreen, 0);
    for (auto _ : state) engine->Frame(1.0 / 60);
}
BENCHMARK(BM_MapFrameStillOffscreen)->Unit(benchmark::kMillisecond);

void BM_MapFrameScrollingNoDrawing(benchmark::State& state) {
    auto engine = MapEngine(pomelia::RenderTarget::None, kLongMap);
    float step = kGlidePerFrame;
    for (auto _ : state) Glide(*engine, step);
}
BENCHMARK(BM_MapFrameScrollingNoDrawing);

void BM_MapFrameScrollingOffscreen(benchmark::State& state) {
    auto engine = MapEngine(pomelia::RenderTarget::Offscreen, kLongMap);
    float step = kGlidePerFrame;
    for (auto _ : state) Glide(*engine, step);
}
BENCHMARK(BM_MapFrameScrollingOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
