// The clips made of many small layers at random moments. The randomness is a fixed sequence, so the
// clips come out the same on every start.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "sound/clip_parts.h"

namespace {

using W = eng::Waveform;

// xorshift32 in 0..1: small and the same on every platform.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed ? seed : 1u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }
    float Between(float low, float high) { return low + (high - low) * Next(); }

private:
    uint32_t state_;
};

// One soft bubble pop: a sine whose pitch jumps up as it bursts, with a faint overtone.
eng::SoundRecipe Pop(float hz, float seconds, float volume) {
    return {.wave = W::Sine,
            .startHz = hz,
            .endHz = hz * 2.4f,
            .duration = seconds,
            .envelope = {0.002f, 0.02f, 0.35f, seconds * 0.5f},
            .volume = volume,
            .second = {W::Triangle, 2.0f, 0.15f},
            .lowPassHz = 4500};
}

// One hand clap: a short burst of bright noise; `tone` sets how bright.
eng::SoundRecipe Clap(float tone, float seconds, uint32_t seed) {
    return {.wave = W::Noise,
            .startHz = 20000,
            .endHz = 20000,
            .duration = seconds,
            .envelope = {0.001f, 0.006f, 0.3f, seconds * 0.7f},
            .volume = 0.5f,
            .lowPassHz = tone,
            .noiseSeed = seed};
}

}  // namespace

ClipRecipe Applause() {
    constexpr float kLength = 2.4f;  // seconds
    constexpr float kSwell = 0.25f;  // the crowd joins in over this time ...
    constexpr float kFade = 1.0f;    // ... and thins out over the last part
    constexpr int kClaps = 170;
    ClipRecipe clip;
    Dice dice(0xA9913u);
    while (static_cast<int>(clip.layers.size()) < kClaps) {
        const float at = dice.Between(0.0f, kLength - 0.08f);
        const float density = std::min(1.0f, (at + 0.02f) / kSwell) * std::min(1.0f, (kLength - at) / kFade);
        if (dice.Next() > density) continue;
        const auto seed = static_cast<uint32_t>(clip.layers.size() + 101);
        clip.layers.push_back({.sound = Clap(dice.Between(1800, 4200), dice.Between(0.03f, 0.06f), seed),
                               .at = at,
                               .gain = dice.Between(0.35f, 1.0f)});
    }
    // A soft murmur of the crowd underneath.
    clip.layers.push_back({.sound = {.wave = W::Noise,
                                     .startHz = 6000,
                                     .endHz = 4000,
                                     .duration = kLength,
                                     .envelope = {kSwell, 0.2f, 0.8f, kFade},
                                     .volume = 0.25f,
                                     .lowPassHz = 1400,
                                     .noiseSeed = 97},
                           .gain = 1.0f});
    return clip;
}

ClipRecipe Boiling() {
    constexpr float kLength = 0.7f;
    ClipRecipe clip;
    Dice dice(0xB011u);
    for (int i = 0; i < 18; ++i) {
        const float seconds = dice.Between(0.04f, 0.08f);
        clip.layers.push_back({.sound = Pop(dice.Between(160, 320), seconds, 0.5f),
                               .at = dice.Between(0.0f, kLength - seconds),
                               .gain = dice.Between(0.4f, 1.0f)});
    }
    return clip;
}

ClipRecipe Pops() {
    // Five pops a little apart, the pitch wandering so that no two sound alike.
    constexpr float kPitch[] = {620, 780, 560, 880, 700};
    constexpr float kAt[] = {0.0f, 0.05f, 0.09f, 0.14f, 0.19f};
    ClipRecipe clip;
    for (int i = 0; i < 5; ++i) clip.layers.push_back({.sound = Pop(kPitch[i], 0.08f, 0.6f), .at = kAt[i]});
    return clip;
}

ClipRecipe Coins() {
    // The classic two-note coin chime (B5 then E6), heard twice, and a high glint after it.
    const eng::SoundRecipe chime{.wave = W::Square,
                                 .startHz = 987.77f,
                                 .endHz = 987.77f,
                                 .duration = 0.3f,
                                 .envelope = {0.002f, 0.05f, 0.55f, 0.2f},
                                 .volume = 0.35f,
                                 .second = {W::Sine, 2.0f, 0.3f},
                                 .arpeggio = {0, 5},
                                 .arpeggioStep = 0.06f,
                                 .lowPassHz = 6000};
    eng::SoundRecipe second = chime;
    second.startHz = second.endHz = 1174.66f;  // D6: the second coin rings a little higher
    const eng::SoundRecipe glint{.wave = W::Sine,
                                 .startHz = 2637,
                                 .endHz = 2637,
                                 .duration = 0.25f,
                                 .envelope = {0.002f, 0.04f, 0.4f, 0.18f},
                                 .volume = 0.3f,
                                 .vibrato = {12, 0.2f}};
    ClipRecipe clip;
    clip.layers.push_back({.sound = chime});
    clip.layers.push_back({.sound = second, .at = 0.1f, .gain = 0.8f});
    clip.layers.push_back({.sound = glint, .at = 0.2f, .gain = 0.6f});
    return clip;
}

ClipRecipe ComboRung(int step) {
    // Roots C5, E5, G5, C6, E6: each rung of the ladder a little higher than the last.
    constexpr float kRoots[] = {523.25f, 659.26f, 783.99f, 1046.50f, 1318.51f};
    const float root = kRoots[std::clamp(step, 0, 4)];
    ClipRecipe clip;
    clip.layers.push_back({.sound = Pop(root * 0.75f, 0.07f, 0.6f)});
    clip.layers.push_back({.sound = {.wave = W::Sine,
                                     .startHz = root,
                                     .endHz = root,
                                     .duration = 0.32f,
                                     .envelope = {0.003f, 0.05f, 0.5f, 0.2f},
                                     .volume = 0.45f,
                                     .second = {W::Triangle, 2.0f, 0.3f},
                                     .arpeggio = {0, 7, 12},
                                     .arpeggioStep = 0.05f},
                           .at = 0.03f,
                           .gain = 0.9f});
    return clip;
}
