#pragma once
// The stored keys of the play session.

#include <string>

namespace session_keys {

inline constexpr const char* kOpenLevel = "OpenLevel";
inline constexpr const char* kWon = "Won";
inline constexpr const char* kNoSound = "noSound";
inline constexpr const char* kSound = "Sound";

// "Level.{0:000}.StarsCount" for `level`: the best stars, the number zero-padded to at least three digits.
std::string StarsKey(int level);
// "Score" followed by `level` without padding: the best score.
std::string ScoreKey(int level);

}  // namespace session_keys
