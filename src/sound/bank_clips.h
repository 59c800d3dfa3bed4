#pragma once
// Making the bank's clips: every effect and theme of the catalogue synthesised and handed to the
// engine's audio system under its catalogue name.

#include <cstdint>
#include <future>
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

// True when `audio` already holds every clip and theme of the catalogue.
bool HasBankClips(const eng::AudioSystem& audio);

// Starts making the whole catalogue at `sampleRate` on worker threads (about 70 ms of work, split in
// two); the result is for RegisterBankClips on the main thread.
std::future<std::vector<MadeClip>> StartMakingBankClips(int sampleRate);
