/*
 * Turns a clip's layers into one buffer of 16-bit mono samples. SynthesizeClip checks offsets,
 * gains and total length before rendering anything, then has the engine render each layer and adds
 * the results into a float mix. The finished mix is filtered and faded, and only then measured and
 * scaled down to the peak limit. No state is kept between calls.
 */
#include "sound/clip_recipe.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace {

constexpr float kMaxClipSeconds = 60.0f;
constexpr float kDcCutHz = 20.0f;
constexpr float kFadeSeconds = 0.003f;

// The longest voice sets the length, and rests count too: 4.5 beats at 150 bpm last 1.8 s. A tempo
// of 0 or less gives 0 instead of a division by zero.
float TuneSeconds(const eng::TuneRecipe& tune) {
    float beats = 0;
    for (const eng::TuneVoice& v : tune.voices) {
        float voice = 0;
        for (const eng::TuneNote& n : v.notes) voice += n.beats;
        beats = std::max(beats, voice);
    }
    return tune.bpm > 0 ? beats * 60.0f / tune.bpm : 0.0f;
}

// A DC-blocking high-pass (a few hertz, far below anything heard) takes out the offset that slow noise
// and many overlapping layers leave, then short fades bring both ends back to exact silence.
void RemoveOffsetAndFade(std::vector<float>& mix, int sampleRate) {
    const float rate = static_cast<float>(sampleRate);
    // The pole depends on the rate so that the cut stays at 20 Hz; at 44100 Hz it is about 0.997.
    const float pole = std::exp(-6.28318530717958647692f * kDcCutHz / rate);
    float lastIn = 0, lastOut = 0;
    for (float& x : mix) {
        const float out = x - lastIn + pole * lastOut;
        // The filter needs the unfiltered sample next time round, so it is saved before x is
        // overwritten.
        lastIn = x;
        lastOut = out;
        x = out;
    }
    // At most half the clip, so the two fades never overlap; at 44100 Hz each is 132 samples.
    const size_t fade = std::min(mix.size() / 2, static_cast<size_t>(kFadeSeconds * rate));
    for (size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        mix[i] *= g;
        mix[mix.size() - 1 - i] *= g;
    }
}

// Must choose between tune and sound just as SynthesizeClip does, or the length check measures the
// wrong one.
float LayerSeconds(const ClipLayer& layer) {
    return layer.tune.voices.empty() ? layer.sound.duration : TuneSeconds(layer.tune);
}

}  // namespace

// The layers are filled in by assignment: nested designated initialisers make g++ 12 warn falsely
// about uninitialised vectors.
ClipRecipe OneSound(const eng::SoundRecipe& sound) {
    ClipRecipe clip;
    clip.layers.emplace_back().sound = sound;
    return clip;
}

ClipRecipe OneTune(const eng::TuneRecipe& tune) {
    ClipRecipe clip;
    clip.layers.emplace_back().tune = tune;
    return clip;
}

float ClipSeconds(const ClipRecipe& clip) {
    float seconds = 0;
    for (const ClipLayer& layer : clip.layers) seconds = std::max(seconds, layer.at + LayerSeconds(layer));
    return seconds;
}

std::vector<int16_t> SynthesizeClip(const ClipRecipe& clip, int sampleRate) {
    if (clip.layers.empty() || sampleRate <= 0) {
        eng::Log::Error("Sound clip cannot be synthesised: it needs layers and a sample rate above 0.");
        return {};
    }
    // Checked before an offset becomes an unsigned index, where a negative one would be invalid.
    // NaN passes both comparisons, hence isfinite.
    for (const ClipLayer& layer : clip.layers)
        if (!std::isfinite(layer.at) || !std::isfinite(layer.gain) || layer.at < 0 || layer.gain < 0) {
            eng::Log::Error("Sound clip cannot be synthesised: layer offsets and gains must be 0 or more.");
            return {};
        }
    const float seconds = ClipSeconds(clip);
    // Refused before rendering, since a far offset alone would make the mix buffer huge.
    if (!std::isfinite(seconds) || seconds > kMaxClipSeconds) {
        eng::Log::Error("Sound clip cannot be synthesised: it must last at most 60 s.");
        return {};
    }
    std::vector<float> mix;
    for (const ClipLayer& layer : clip.layers) {
        std::vector<int16_t> s = layer.tune.voices.empty() ? eng::Synthesize(layer.sound, sampleRate)
                                                           : eng::SynthesizeTune(layer.tune, sampleRate);
        if (s.empty()) return {};  // the engine logged why
        const auto at = static_cast<size_t>(std::lround(layer.at * static_cast<float>(sampleRate)));
        // The mix only grows, padded with silence, so layers may come in any time order.
        if (mix.size() < at + s.size()) mix.resize(at + s.size(), 0.0f);
        const float gain = layer.gain / 32767.0f;
        for (size_t k = 0; k < s.size(); ++k) mix[at + k] += static_cast<float>(s[k]) * gain;
    }
    RemoveOffsetAndFade(mix, sampleRate);
    float peak = 0;
    for (float x : mix) peak = std::max(peak, std::fabs(x));
    // Only ever turns down: a peak of 1.8 is halved, one of 0.6 stays as it is.
    const float scale = peak > kClipPeak ? kClipPeak / peak : 1.0f;
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i] * scale, -1.0f, 1.0f) * 32767.0f));
    return out;
}
