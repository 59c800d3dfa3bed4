#pragma once
// The scene "map": the level map with one point per packaged level along a winding road over background
// tiles, the newest-level marker, the pooled number labels, the scrolling camera, the lives and gems
// counters, and the session pieces that turn a tapped point into the level's start.

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace map_scene {

// Builds the whole scene "map" for the packaged levels.
void BuildMapScene(eng::Engine& engine, eng::Scene& scene);
// Builds the map for `levels` points (the bench and tests lay out long maps).
void BuildMap(eng::Engine& engine, int levels);
// Builds the counters at the top of the map (map_hud.cpp).
void BuildMapHud(eng::Engine& engine);
// Builds the screens the map opens (map_scene_menus.cpp).
void BuildMapMenus(eng::Engine& engine);
// Registers the scene "map" and the template "MapPointLabel".
void RegisterMapScene(eng::Engine& engine);

}  // namespace map_scene
