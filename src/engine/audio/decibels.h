#pragma once
// Mixer levels in decibels, as the game's settings store them: 0 dB is full, -80 dB is silent.

#include <cmath>

namespace eng {

// Below this level a mixer parameter mutes completely.
inline constexpr float kMuteDecibels = -79.0f;

// Linear gain of a level in decibels: 10^(dB/20), and 0 below kMuteDecibels (or for NaN).
inline float DecibelsToGain(float dB) {
    if (!(dB >= kMuteDecibels)) return 0.0f;
    return std::pow(10.0f, dB / 20.0f);
}

}  // namespace eng
