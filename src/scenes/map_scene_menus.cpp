// The screens of the map: the menus every scene has (the pre-play menu of a chosen level, the lives shop,
// settings, …) on the canvas "Canvas", held by the scene's MenuManager.

#include "engine/core/engine.h"
#include "scenes/map_scene.h"
#include "scenes/scene_menus.h"

namespace map_scene {

void BuildMapMenus(eng::Engine& engine) {
    scene_menus::BuildMapMenus(engine);
}

}  // namespace map_scene
