#pragma once
// The game's sound output: named clips played as one-shot effects, one looping music track, and the
// "soundVolume" mixer parameter in decibels. Built on SDL2_mixer, started as its own SDL subsystem so
// that a missing or broken sound device can never take the rest of the game down.
//
// Without a device the system is silent: it still keeps every clip's samples (tests inspect them) and
// every setting, but plays nothing; no call ever fails loudly or crashes. An AudioSystem that was never
// opened is silent too, which is the "null" audio of headless runs and tests.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth.h"
#include "engine/audio/tune.h"
#include "engine/core/subsystem.h"

struct Mix_Chunk;

namespace eng {

// Added to the engine as a subsystem so it lives as long as the engine; it has no per-frame work.
class AudioSystem : public Subsystem {
public:
    // The name of the effects' mixer parameter.
    static constexpr std::string_view kSoundVolume = "soundVolume";

    // A silent system with full volumes and the mixer parameter at 0 dB.
    AudioSystem();
    // Closes the device if this system opened it.
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Starts SDL's audio subsystem and opens the mixer; clips registered before are loaded then.
    // Returns true when sound will play. Any failure (no device, a bad driver, another AudioSystem
    // already open — the mixer is one per process) logs one warning and leaves the system silent.
    bool Open();
    // Stops all sound and releases the device; clips keep their samples and can be loaded again by a
    // later Open. Harmless when not open.
    void Close();
    // True while nothing can be heard because no device is open.
    bool IsSilent() const { return !open_; }
    // The rate clips are synthesised at: the device's when open, kDefaultSampleRate otherwise.
    int SampleRate() const { return sampleRate_; }

    // Stores mono `samples` at `sampleRate` Hz (0 = SampleRate()) under `name`, replacing a clip of that
    // name (which stops wherever it was playing), and loads them into the mixer when open. An empty name
    // or no samples gives an error in the log and false.
    bool RegisterClip(const std::string& name, std::vector<int16_t> samples, int sampleRate = 0);
    // Synthesises `recipe` at SampleRate() and registers it as RegisterClip does.
    bool RegisterRecipe(const std::string& name, const SoundRecipe& recipe);
    // Synthesises `tune` at SampleRate() and registers it as RegisterClip does.
    bool RegisterTune(const std::string& name, const TuneRecipe& tune);
    // True when a clip of that name is registered (silent or not).
    bool HasClip(std::string_view name) const;
    // The samples of a registered clip; empty when there is none. Valid until the clip is replaced.
    std::span<const int16_t> ClipSamples(std::string_view name) const;

    // Plays a clip once on a free effects channel (the oldest effect is cut when all are busy) at
    // `volumeScale` × the effects volume × the mixer parameter's gain (at most full volume).
    // Returns true when it started; false when silent. An unknown clip gives an error in the log.
    bool PlayOneShot(std::string_view name, float volumeScale = 1.0f);
    // Plays a clip on the music channel, replacing the current music; `loop` repeats it until stopped.
    // Returns true when it started; false when silent. An unknown clip gives an error in the log.
    bool PlayMusic(std::string_view name, bool loop = true);
    // Stops the music, if any.
    void StopMusic();
    // True while the music channel is playing.
    bool IsMusicPlaying() const;

    // Pauses every channel (music and effects) where it is, or resumes them. While paused, one-shot
    // effects are not started and new music starts paused. Harmless when silent.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    // Music volume 0..1 (clamped); applies at once, also to music already playing.
    void SetMusicVolume(float volume);
    float MusicVolume() const { return musicVolume_; }
    // Effects volume 0..1 (clamped); applies at once, also to effects already playing.
    void SetEffectsVolume(float volume);
    float EffectsVolume() const { return effectsVolume_; }

    // Sets a mixer parameter in decibels (0 dB full, -80 dB silent; values are kept within -80..20 dB,
    // gains above full are heard as full). Only kSoundVolume exists; it scales the effects channels.
    // An unknown name or a NaN gives an error in the log and false.
    bool SetMixerParameter(std::string_view name, float dB);
    // The value of a mixer parameter in decibels; nothing (and an error in the log) for an unknown name.
    std::optional<float> GetMixerParameter(std::string_view name) const;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Clip {
        std::vector<int16_t> samples;
        int sampleRate = kDefaultSampleRate;
        // Only while open; it may point into `samples`, so it is dropped before they change.
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    };

    const Clip* Find(std::string_view name, const char* use) const;
    void Load(const std::string& name, Clip& clip);
    void ApplyEffectsVolume(int channel);
    void ApplyMusicVolume();

    bool open_ = false;
    // The mixer's output is mono 16-bit: clips at its rate play from their own samples, without a copy.
    bool playsSamplesDirectly_ = false;
    bool paused_ = false;
    int sampleRate_ = kDefaultSampleRate;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    float soundVolumeDb_ = 0.0f;
    std::vector<float> channelScale_;  // the volumeScale of the effect last started on each channel
    std::map<std::string, Clip, std::less<>> clips_;
};

}  // namespace eng
