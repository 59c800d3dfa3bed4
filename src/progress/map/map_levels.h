#pragma once
// How many levels the level map has, as the map tells the rules above it. Main thread only.

#include <functional>

namespace map_levels {

// The map's level count; -1 while no map says so. The map installs `levelCount` when it starts.
int LevelCount();
extern std::function<int()> levelCount;

// The newest level the player has reached, recorded by the map when it starts; 1 until then.
extern int lastUnlockedLevel;

}  // namespace map_levels
