#pragma once
// The sounds the play session plays, by the sound bank's names, and the catalogue clips that stand for
// them until the shared sound bank exists. A missing audio system plays nothing.

#include <string_view>

#include "engine/core/event.h"

namespace eng {
class Engine;
}

namespace session_sounds {

// Sound bank clip names used by the session, as catalogue clip names.
inline constexpr std::string_view kWinSound = "win";
inline constexpr std::string_view kAplauds = "applause";
inline constexpr std::string_view kOutOfMoves = "oops";
// The five clips of the sound bank's `combo` list, in order.
inline constexpr std::string_view kCombo[] = {"combo_1", "combo_2", "combo_3", "combo_4", "combo_5"};

// Plays `clip` once through the engine's audio system (nothing when there is none) after raising OnPlayed.
void Play(eng::Engine& engine, std::string_view clip);

// Raised with the clip name for every Play, silent or not.
extern eng::Event<std::string_view> OnPlayed;

}  // namespace session_sounds
