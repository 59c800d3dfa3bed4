/*
 * Turns a SoundRecipe into 16-bit mono samples. Synthesize first lets Problem turn down numbers
 * the maths cannot take, then fits the envelope and clamps the levels. After that one loop makes
 * the clip sample by sample: the time gives the arpeggio and vibrato offsets, these and the glide
 * give the pitch, the oscillators step by that pitch, and the low-pass, envelope and volume shape
 * the result. The oscillators and the filter are built anew per call, so clips share no state.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/oscillator.h"
#include "engine/base/log.h"

namespace eng {

namespace {

constexpr int kMaxSampleRate = 384000;
constexpr float kMaxDuration = 60.0f;  // seconds; longer clips are a mistake in a recipe
constexpr float kMinAttack = 0.001f;   // seconds; a sudden start clicks
constexpr float kMinRelease = 0.002f;  // seconds; a sudden stop clicks
constexpr float kTwoPi = 6.28318530717958647692f;

bool Finite(float v) {
    return std::isfinite(v);
}

// Why the recipe cannot be made, or an empty string.
std::string Problem(const SoundRecipe& r, int sampleRate) {
    if (sampleRate <= 0 || sampleRate > kMaxSampleRate)
        return "the sample rate must be 1.." + std::to_string(kMaxSampleRate);
    // A NaN makes both range comparisons false, so without the Finite test it would pass as a good
    // duration.
    if (!Finite(r.duration) || r.duration <= 0 || r.duration > kMaxDuration)
        return "the duration must be above 0 and at most 60 s";
    if (!Finite(r.startHz) || !Finite(r.endHz) || r.startHz <= 0 || r.endHz <= 0)
        return "the pitches must be above 0 Hz";
    const Envelope& e = r.envelope;
    if (!Finite(e.attack) || !Finite(e.decay) || !Finite(e.sustain) || !Finite(e.release) || e.attack < 0 ||
        e.decay < 0 || e.release < 0)
        return "the envelope times must be 0 or more";
    // Volume may lie outside 0..1 here because Synthesize clamps it later; only values that are
    // not finite are refused.
    if (!Finite(r.volume) || !Finite(r.duty) || !Finite(r.lowPassHz) || r.lowPassHz < 0)
        return "the volume, duty and low-pass must be numbers (low-pass 0 or more)";
    if (!Finite(r.vibrato.rate) || !Finite(r.vibrato.depth) || !Finite(r.second.ratio) ||
        !Finite(r.second.level) || r.second.ratio <= 0)
        return "the vibrato and second tone must be numbers (ratio above 0)";
    if (!Finite(r.arpeggioStep) || r.arpeggioStep < 0) return "the arpeggio step must be 0 or more";
    for (float s : r.arpeggio)
        if (!Finite(s)) return "the arpeggio offsets must be numbers";
    return {};
}

// Envelope times fitted into the clip: at least the anti-click minimums, shrunk together when too long.
Envelope Fit(const Envelope& e, float duration) {
    Envelope f = e;
    f.attack = std::max(f.attack, kMinAttack);
    f.release = std::max(f.release, kMinRelease);
    f.sustain = std::clamp(f.sustain, 0.0f, 1.0f);
    float total = f.attack + f.decay + f.release;
    // With the default 0.005 + 0.05 + 0.05 = 0.105 s in a 0.0525 s clip, s is 0.5 and no sustain
    // is left. Shrinking comes last, so in very short clips the times can drop below the minimums.
    if (total > duration) {
        float s = duration / total;
        f.attack *= s;
        f.decay *= s;
        f.release *= s;
    }
    return f;
}

// Expects an envelope from Fit, whose attack and release are above 0 and can be divided by. A
// decay of 0 is fine, as its branch is then never entered. With the defaults and a 0.2 s clip, t =
// 0.03 gives 0.85 and t = 0.175 gives 0.35.
float EnvelopeAt(const Envelope& e, float t, float duration) {
    if (t < e.attack) return t / e.attack;
    if (t < e.attack + e.decay) return 1.0f - (1.0f - e.sustain) * (t - e.attack) / e.decay;
    float releaseStart = duration - e.release;
    if (t < releaseStart) return e.sustain;
    return std::max(0.0f, e.sustain * (duration - t) / e.release);
}

// Semitone offset of the arpeggio at time t.
float ArpeggioAt(const SoundRecipe& r, float t) {
    if (r.arpeggio.empty()) return 0;
    float step = r.arpeggioStep > 0 ? r.arpeggioStep : r.duration / static_cast<float>(r.arpeggio.size());
    auto index = static_cast<size_t>(t / step);
    // At t = duration an even split gives an index equal to the size, so it is held at the last
    // offset. Three offsets over 0.3 s last 0.1 s each, and t = 0.15 picks the second.
    return r.arpeggio[std::min(index, r.arpeggio.size() - 1)];
}

}  // namespace

std::vector<int16_t> Synthesize(const SoundRecipe& recipe, int sampleRate) {
    if (std::string why = Problem(recipe, sampleRate); !why.empty()) {
        Log::Error("Sound recipe cannot be synthesised: {}.", why);
        return {};
    }
    const auto count = static_cast<size_t>(std::lround(recipe.duration * static_cast<float>(sampleRate)));
    std::vector<int16_t> out(count);
    // The time step below divides by count - 1, so a one-sample clip is returned as plain silence.
    if (count < 2) return out;

    const Envelope env = Fit(recipe.envelope, recipe.duration);
    const float rate = static_cast<float>(sampleRate);
    const float volume = std::clamp(recipe.volume, 0.0f, 1.0f);
    const float secondLevel = std::clamp(recipe.second.level, 0.0f, 1.0f);
    // The glide is in octaves, which makes it a straight line in pitch: 440 to 880 Hz gives 1, and
    // halfway through the tone is at about 622 Hz.
    const float glide = std::log2(recipe.endHz / recipe.startHz);
    Oscillator main(recipe.wave, recipe.duty, recipe.noiseSeed);
    // A seed of its own keeps two noise tones from drawing the same sequence; the unsigned product
    // may wrap.
    Oscillator second(recipe.second.wave, recipe.duty, recipe.noiseSeed * 2654435761u + 1u);
    LowPass filter(recipe.lowPassHz, rate);

    for (size_t i = 0; i < count; ++i) {
        // The envelope runs over the exact clip so that the first and last samples are silent.
        float t = recipe.duration * static_cast<float>(i) / static_cast<float>(count - 1);
        float semis = ArpeggioAt(recipe, t);
        if (recipe.vibrato.depth != 0)
            semis += recipe.vibrato.depth * std::sin(kTwoPi * recipe.vibrato.rate * t);
        float hz = recipe.startHz * std::exp2(glide * t / recipe.duration + semis / 12.0f);
        float x = main.Next(hz / rate);
        // Dividing by the summed levels keeps the mix within the range of a single oscillator.
        if (secondLevel > 0)
            x = (x + secondLevel * second.Next(hz * recipe.second.ratio / rate)) / (1.0f + secondLevel);
        x = filter.Next(x);
        float v = volume * EnvelopeAt(env, t, recipe.duration) * x;
        out[i] = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    }
    return out;
}

}  // namespace eng
