/*
 * Gives the engine its scenes at startup: the demo is registered here by name with its builder,
 * while the other scenes register themselves through their own functions.
 */
#include "engine/core/engine.h"
#include "scenes/achievement_scene.h"
#include "scenes/demo_scene.h"
#include "scenes/game_app.h"
#include "scenes/game_parts.h"
#include "scenes/map_bonus.h"
#include "scenes/map_scene.h"
#include "scenes/reward_windows.h"
#include "scenes/shop_scene.h"
#include "scenes/startup_scene.h"
#include "scenes/store_views.h"

namespace pomelia {

void RegisterScenes(eng::Engine& engine) {
    engine.RegisterScene("demo", BuildDemoScene);
    achievement_scene::RegisterAchievementScene(engine);
    // Adds fields to the session dump's rewards and registers no scene.
    reward_windows::AddDumpParts();
    game_scene::RegisterGameScene(engine);
    map_scene::RegisterMapScene(engine);
    startup_scene::RegisterStartupScene(engine);
    shop_scene::RegisterShopScene(engine);
    store_views::RegisterStoreTemplates(engine);
    map_bonus::RegisterBonusDump();
}

}  // namespace pomelia
