#pragma once
// RIFF/WAVE files in memory, so that synthesised clips can be handed to the mixer's WAV loader.

#include <cstdint>
#include <vector>

namespace eng {

// A complete 16-bit PCM WAV file (44-byte header, little-endian samples) holding `samples`, which are
// interleaved when `channels` > 1. A rate or channel count that is not positive gives an error in the
// log and an empty buffer.
std::vector<uint8_t> MakeWav(const std::vector<int16_t>& samples, int sampleRate, int channels = 1);

}  // namespace eng
