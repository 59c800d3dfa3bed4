/*
 * Renders a TuneRecipe into one clip by playing its voices into a shared float buffer.
 * SynthesizeTune measures the longest voice, checks the tempo, notes and length, and then has
 * MixVoice add the voices one after another, with Synthesize making the single notes. The sum may
 * exceed full scale while it is in floats; a last pass brings it down and converts it to 16 bits.
 * The checks have to come first, since MixVoice relies on finite lengths that are not negative.
 */
#include "engine/audio/tune.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/base/log.h"

namespace eng {

namespace {

constexpr float kMaxTuneSeconds = 60.0f;
constexpr float kPeak = 0.9f;  // the loudest a tune gets after mixing its voices

float VoiceBeats(const TuneVoice& v) {
    float beats = 0;
    for (const TuneNote& n : v.notes) beats += n.beats;
    return beats;
}

bool ValidNotes(const TuneRecipe& tune) {
    for (const TuneVoice& v : tune.voices)
        for (const TuneNote& n : v.notes)
            if (!std::isfinite(n.beats) || n.beats < 0 || n.note < kRest || n.note > 127) return false;
    return true;
}

// Adds one voice, repeated until `totalBeats`, into `mix`.
void MixVoice(const TuneVoice& voice, float totalBeats, float beatSeconds, int sampleRate,
              std::vector<float>& mix) {
    const float cycle = VoiceBeats(voice);
    // An empty voice has no note to index, and one whose notes all last 0 beats would never move
    // the cursor, so both are skipped.
    if (cycle <= 0) return;
    // The instrument's glide is kept as a ratio: 440 to 220 Hz gives 0.5, so any note falls by an
    // octave.
    const float glide = voice.instrument.endHz / voice.instrument.startHz;
    const float gate = std::clamp(voice.gate, 0.05f, 1.0f);
    // Tempo, gate and instrument are fixed within a voice, so note and beats alone identify a
    // clip. A failed note is kept as an empty clip and stays silent.
    std::map<std::pair<int, float>, std::vector<int16_t>> made;  // a tune repeats the same notes often
    float cursor = 0;
    for (size_t i = 0; cursor < totalBeats; i = (i + 1) % voice.notes.size()) {
        const TuneNote& n = voice.notes[i];
        const float start = cursor;
        cursor += n.beats;
        // The cursor has already moved on, so a rest still takes up its time.
        if (n.note == kRest || n.beats <= 0) continue;
        auto [it, fresh] = made.try_emplace({n.note, n.beats});
        if (fresh) {
            SoundRecipe r = voice.instrument;
            r.startHz = NoteHz(n.note);
            r.endHz = r.startHz * glide;
            r.duration = n.beats * beatSeconds * gate;
            it->second = Synthesize(r, sampleRate);
        }
        auto at = static_cast<size_t>(std::lround(start * beatSeconds * static_cast<float>(sampleRate)));
        const std::vector<int16_t>& s = it->second;
        // A repeat can start before the end and run past it; samples beyond the mix are dropped.
        for (size_t k = 0; k < s.size() && at + k < mix.size(); ++k) mix[at + k] += s[k] / 32767.0f;
    }
}

}  // namespace

float NoteHz(int note) {
    return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f);
}

std::vector<int16_t> SynthesizeTune(const TuneRecipe& tune, int sampleRate) {
    float totalBeats = 0;
    for (const TuneVoice& v : tune.voices) totalBeats = std::max(totalBeats, VoiceBeats(v));
    if (!std::isfinite(tune.bpm) || tune.bpm <= 0 || sampleRate <= 0) {
        Log::Error("Tune cannot be synthesised: the tempo and sample rate must be above 0.");
        return {};
    }
    if (!ValidNotes(tune)) {
        Log::Error("Tune cannot be synthesised: note lengths must be 0 or more and notes 0..127 or a rest.");
        return {};
    }
    const float beatSeconds = 60.0f / tune.bpm;
    const float seconds = totalBeats * beatSeconds;
    // The limit also bounds the buffer below: 60 s at 44100 Hz is 2,646,000 floats. A tune of
    // rests alone passes and gives silence.
    if (totalBeats <= 0 || !std::isfinite(seconds) || seconds > kMaxTuneSeconds) {
        Log::Error("Tune cannot be synthesised: it must hold notes and last at most 60 s.");
        return {};
    }
    std::vector<float> mix(static_cast<size_t>(std::lround(seconds * static_cast<float>(sampleRate))), 0.0f);
    for (const TuneVoice& v : tune.voices) MixVoice(v, totalBeats, beatSeconds, sampleRate, mix);

    float peak = 0;
    for (float x : mix) peak = std::max(peak, std::fabs(x));
    // A peak of 1.5 gives a scale of 0.6; quieter tunes are not raised.
    const float scale = peak > kPeak ? kPeak / peak : 1.0f;
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(mix[i] * scale * 32767.0f));
    return out;
}

}  // namespace eng
