#pragma once
// The stored keys of the player's inventory and sound settings, and the key of each boost kind's stock.

#include <string_view>

#include "core/session_enums.h"

namespace inventory_keys {

// 1 once the first start has run on this device.
inline constexpr const char* kLauched = "Lauched";
inline constexpr const char* kLifes = "Lifes";
inline constexpr const char* kGems = "Gems";
// Seconds left on the refill countdown (a float).
inline constexpr const char* kRestLifeTimer = "RestLifeTimer";
// Local date-time of the last exit, as general text "MM/dd/yyyy HH:mm:ss".
inline constexpr const char* kDateOfExit = "DateOfExit";
// Music volume (a float, 1.0 or 0.0) and the sound effects switch (an int, 1 or 0).
inline constexpr const char* kMusic = "Music";
inline constexpr const char* kSound = "Sound";
// Level chosen on the map.
inline constexpr const char* kOpenLevel = "OpenLevel";

// The stock key of a boost kind: exactly the name of its value ("AimBoost" for AimBoost). Empty for a
// number that names no boost kind.
std::string_view BoostKey(BoostType kind);

}  // namespace inventory_keys
