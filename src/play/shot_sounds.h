#pragma once
// The sounds of the shot, by the catalogue clip names that stand for the sound bank's clips until the
// shared sound bank exists. A missing audio system plays nothing.

#include <string_view>

#include "play/session_sounds.h"

namespace shot_sounds {

// A launch and a swap (the sound bank's first "swish" clip).
inline constexpr std::string_view kSwish = "swish";
// A shot swallowed by a black hole.
inline constexpr std::string_view kBlackHole = "black_hole";
// An unused bubble pushed out after a win (the sound bank's "bubble_cannon").
inline constexpr std::string_view kBubbleCannon = "cannon";

// Plays `clip` once; nothing without an audio system.
inline void Play(eng::Engine& engine, std::string_view clip) {
    session_sounds::Play(engine, clip);
}

}  // namespace shot_sounds
