/*
 * Builds per-level store keys: level 7 gives "Level.007.StarsCount" and "Score7", and level 1234
 * keeps all four digits.
 */
#include "core/session_keys.h"

#include <cstdio>

namespace session_keys {

std::string StarsKey(int level) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "Level.%03d.StarsCount", level);
    return buffer;
}

std::string ScoreKey(int level) {
    return "Score" + std::to_string(level);
}

}  // namespace session_keys
