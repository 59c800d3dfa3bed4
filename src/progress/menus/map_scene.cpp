/*
 * Asks the engine on each call, so nothing is cached.
 */
#include "progress/menus/map_scene.h"

#include "engine/core/engine.h"

namespace map_scene {

std::string ReturnScene(const eng::Engine& engine) {
    return engine.HasScene(kMap) ? kMap : kGame;
}

}  // namespace map_scene
