#pragma once
// The one place that chooses the scene the menus return to after a level: "map" once the game has a
// map scene, otherwise the level is played again ("game").

#include <string>

namespace eng {
class Engine;
}

namespace map_scene {

inline constexpr const char* kMap = "map";
inline constexpr const char* kGame = "game";

// "map" when it is registered with `engine`, otherwise "game".
std::string ReturnScene(const eng::Engine& engine);

}  // namespace map_scene
