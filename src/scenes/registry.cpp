#include "engine/core/engine.h"
#include "scenes/demo_scene.h"
#include "scenes/game_app.h"
#include "scenes/game_parts.h"
#include "scenes/map_scene.h"
#include "scenes/shop_scene.h"
#include "scenes/startup_scene.h"
#include "scenes/store_views.h"

namespace pomelia {

void RegisterScenes(eng::Engine& engine) {
    engine.RegisterScene("demo", BuildDemoScene);
    game_scene::RegisterGameScene(engine);
    map_scene::RegisterMapScene(engine);
    startup_scene::RegisterStartupScene(engine);
    shop_scene::RegisterShopScene(engine);
    store_views::RegisterStoreTemplates(engine);
}

}  // namespace pomelia
