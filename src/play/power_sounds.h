#pragma once
// The sounds of boosts and power-ups: the sound bank's clips by the catalogue clip names that stand for
// them until the shared sound bank exists. A missing audio system plays nothing.

#include <string_view>

#include "play/session_sounds.h"

namespace power_sounds {

// A button press (the sound bank's `click`).
inline constexpr std::string_view kClick = "click";
// A lamp filling up (`powerup_fill`).
inline constexpr std::string_view kPowerupFill = "charge";
// A full lamp tapped (`powerup_click`, one chosen uniformly).
inline constexpr std::string_view kPowerupClick[] = {"powerup_1", "powerup_2", "powerup_3"};
// Bubbles bursting in a row (`pops`), a leaf growing (`leaf`), the wash (`wave`), a "light" bubble (`spark`).
inline constexpr std::string_view kPops = "pops";
inline constexpr std::string_view kLeaf = "leaf";
inline constexpr std::string_view kWave = "wave";
inline constexpr std::string_view kSpark = "spark";

// Plays `clip` once; nothing without an audio system.
inline void Play(eng::Engine& engine, std::string_view clip) {
    session_sounds::Play(engine, clip);
}

}  // namespace power_sounds
