// The screens of the map: the menus every scene has (the pre-play menu of a chosen level, the lives shop,
// settings, …) on the canvas "Canvas", held by the scene's MenuManager; the VIP badge and the offer button.

#include "engine/core/engine.h"
#include "scenes/map_scene.h"
#include "scenes/scene_menus.h"
#include "scenes/store_views.h"

namespace map_scene {

void BuildMapMenus(eng::Engine& engine) {
    scene_menus::BuildMapMenus(engine);
    store_views::BuildMapStoreViews(engine);
}

}  // namespace map_scene
