#pragma once
// A clip of the sound bank as layers: engine sound recipes and short tunes mixed at time offsets, so
// that one clip can be a pop under a chime, a coin that rings twice or a crowd of hand claps.

#include <cstdint>
#include <vector>

#include "engine/audio/synth.h"
#include "engine/audio/tune.h"

// One layer of a clip: `tune` when it has voices, otherwise `sound`; starting `at` seconds into the
// clip and mixed at `gain` (0..1).
struct ClipLayer {
    eng::SoundRecipe sound{};
    eng::TuneRecipe tune{};
    float at = 0;
    float gain = 1.0f;
};

// A whole clip: its layers mixed and scaled so that the loudest sample is at most kClipPeak.
struct ClipRecipe {
    std::vector<ClipLayer> layers{};
};

// The loudest a mixed clip gets, below full scale so that a clip never clips.
inline constexpr float kClipPeak = 0.9f;

// A clip of a single sound recipe.
ClipRecipe OneSound(const eng::SoundRecipe& sound);
// A clip of a single tune.
ClipRecipe OneTune(const eng::TuneRecipe& tune);

// The length of the clip in seconds: where its last layer ends.
float ClipSeconds(const ClipRecipe& clip);

// Mono 16-bit samples of `clip` at `sampleRate` Hz. Each layer starts and ends silent, so the clip does
// too. A clip without layers, a layer that cannot be made (its error is in the log), an offset or gain
// that is not a finite number of 0 or more, or a clip longer than 60 s gives an error in the log and an
// empty clip.
std::vector<int16_t> SynthesizeClip(const ClipRecipe& clip, int sampleRate);
