/*
 * Holds the level-count hook and answers -1 while none is installed.
 */
#include "progress/map/map_levels.h"

namespace map_levels {

std::function<int()> levelCount;
int lastUnlockedLevel = 1;

int LevelCount() {
    return levelCount ? levelCount() : -1;
}

}  // namespace map_levels
