#pragma once
// Making the bank's clips: every effect and theme of the catalogue synthesised and handed to the
// engine's audio system under its catalogue name.

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class AudioSystem;
}

// One synthesised clip, ready to register.
struct MadeClip {
    std::string name;
    std::vector<int16_t> samples;
};

// Every effect and theme of the catalogue as mono samples at `sampleRate` Hz, effects first. A clip
// that cannot be made is left out (its error is in the log). Touches no shared state, so it may run on
// any thread.
std::vector<MadeClip> MakeBankClips(int sampleRate);

// Registers `clips` with `audio` at `sampleRate`; returns false when one of them was refused.
bool RegisterBankClips(eng::AudioSystem& audio, std::vector<MadeClip> clips, int sampleRate);

// Makes and registers the whole catalogue at the audio system's rate, unless it already holds it
// (a second bank, or a bank made again after a restart, costs nothing). Returns false when a clip is
// missing afterwards.
bool LoadBankClips(eng::AudioSystem& audio);
