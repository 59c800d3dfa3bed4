#pragma once
// Where a player goes on leaving a level that cannot be played (its file did not load). This is the one
// place that picks it: the level map once the game has the scene "map", until then the next level.

#include <string>

namespace eng {
class Engine;
}

namespace level_exit {

// The scene a player leaving an unplayable level is sent to: "map" when registered, otherwise "game".
std::string LeaveScene(const eng::Engine& engine);
// The level "game" opens next when there is no map: the one after `level` when the game has its file,
// otherwise level 1 (the last level leads back to the first instead of to a level that does not exist).
int NextLevel(int level);
// Leaves the level now: loads LeaveScene, storing NextLevel of the stored "OpenLevel" first when that is
// the game scene again. Nothing is spent and no progress changes.
void LeaveUnplayableLevel(eng::Engine& engine);

}  // namespace level_exit
