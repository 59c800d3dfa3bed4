// The screens of the map. Until the menu manager holds the pre-play menu, a chosen level goes straight
// into play through PlayMenuSeam; the menus replace this function's body.

#include "engine/core/engine.h"
#include "progress/map/play_menu_seam.h"
#include "scenes/map_scene.h"

namespace map_scene {

void BuildMapMenus(eng::Engine& engine) {
    engine.CreateObject("MapMenus")->Add<PlayMenuSeam>();
}

}  // namespace map_scene
