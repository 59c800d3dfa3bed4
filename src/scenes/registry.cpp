#include "engine/core/engine.h"
#include "scenes/demo_scene.h"
#include "scenes/game_app.h"
#include "scenes/game_parts.h"

namespace pomelia {

void RegisterScenes(eng::Engine& engine) {
    engine.RegisterScene("demo", BuildDemoScene);
    game_scene::RegisterGameScene(engine);
}

}  // namespace pomelia
