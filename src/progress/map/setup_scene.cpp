/*
 * Runs start-up as one routine: settings and achievement listeners, the optional additive scene,
 * the rest of the splash, then the scene change. The splash is timed from Start, so the earlier
 * waits count towards it and only a slow load lengthens it.
 */
#include "progress/map/setup_scene.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/store/store.h"
#include "progress/inventory_keys.h"
#include "progress/inventory_links.h"
#include "progress/map/levels_map.h"
#include "progress/map/map_progress_manager.h"

std::function<void(eng::Engine&)> SetupScene::startAchievements;

namespace {
constexpr const char* kGameScene = "game";
constexpr const char* kMapScene = "map";
}  // namespace

bool SetupScene::IsNewPlayer() {
    return LevelsMap::MapProgressManager().LoadLevelStarsCount(1) == 0;
}

void SetupScene::Start() {
    startedAt = engine().clock().Time();
    StartRoutine(Run());
}

eng::Routine SetupScene::Run() {
    InventoryLinks::ApplyScreenSettings();
    if (startAchievements) startAchievements(engine());
    // Part of the 3.2 seconds, so at most about 2.4 remain for the load and the splash loop.
    co_await eng::Seconds(kSettingsWait);

    if (engine().HasScene(kAchievementScene) && !engine().GetScene(kAchievementScene)) {
        auto load = engine().LoadSceneAsync(kAchievementScene, eng::LoadMode::Additive);
        // Polled frame by frame: g++ 12 destroys a capturing lambda temporary inside a co_await expression
        // twice, which freed the load's handle while the wait still held it.
        while (load && !load->done) co_await eng::NextFrame();
    }
    while (engine().clock().Time() - startedAt < kSplashSeconds) co_await eng::NextFrame();

    done = true;
    if (IsNewPlayer()) {
        // The level to open travels in the store, so it is written before the load is requested.
        engine().store().SetInt(inventory_keys::kOpenLevel, 1);
        engine().store().Save();
        engine().LoadScene(kGameScene);
    } else {
        engine().LoadScene(kMapScene);
    }
}
