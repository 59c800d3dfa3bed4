/*
 * Plays named mono clips through SDL_mixer and keeps their samples whether or not a device is
 * open. Registering stores the samples, and Load gives the clip a chunk once the mixer runs; the
 * play calls refuse a clip without one. Open settles the output rate and format first, then loads
 * the clips registered earlier, and Close frees the chunks before the mixer goes. Channel 0
 * carries music and the rest carry effects, each with a stored scale from which its volume is
 * worked out again when a setting changes.
 */
#include "engine/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/decibels.h"
#include "engine/audio/wav.h"
#include "engine/base/log.h"

namespace eng {

namespace {

// The mixer mixes in the clips' own form, mono 16-bit, so that a clip's chunk can play straight from its
// samples instead of holding a converted copy (a stereo copy made through SDL's converter held four
// times the samples' size: about 19 MB for the sound bank). SDL converts the mixed output to whatever
// the sound device takes; only a different rate is accepted from the device, and the clips are made at it.
constexpr int kDeviceChannels = 1;
constexpr int kChunkSize = 1024;  // sample frames per device buffer: about 23 ms at 44.1 kHz
constexpr int kMixChannels = 16;
constexpr int kMusicChannel = 0;  // reserved: effects never take it
constexpr int kEffectsGroup = 1;
constexpr float kMinDecibels = -80.0f;
constexpr float kMaxDecibels = 20.0f;

// SDL_mixer has one output per process; only one AudioSystem may hold it.
bool deviceTaken = false;

// SDL_mixer's volume runs from 0 to 128, so a gain of 0.5 gives 64 and a gain of 2 is held at 128.
int MixVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

float CleanVolume(float volume, const char* what) {
    // NaN is caught first because std::clamp would hand it straight back. The -1 lies outside the
    // clamped range, so callers can read any negative result as "change nothing".
    if (std::isnan(volume)) {
        Log::Error("The {} volume must be a number from 0 to 1; it is left unchanged.", what);
        return -1.0f;
    }
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

void AudioSystem::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);  // also stops every channel playing it
}

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() {
    Close();
}

bool AudioSystem::Open() {
    if (open_) return true;
    if (deviceTaken) {
        Log::Warning("Sound is off: another audio system already holds the sound device.");
        return false;
    }
    // Once this succeeds, the subsystem has to be quit exactly once: below if the device fails to
    // open, otherwise in Close.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("Sound is off: the audio subsystem did not start ({}). The game continues silently.",
                     SDL_GetError());
        return false;
    }
    if (Mix_OpenAudioDevice(kDefaultSampleRate, AUDIO_S16SYS, kDeviceChannels, kChunkSize, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        Log::Warning("Sound is off: the sound device did not open ({}). The game continues silently.",
                     Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may have picked another rate, and both synthesis and Load compare against the
    // real one. If the query fails, the default rate stays and format remains 0, which turns
    // direct playback off.
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0 && frequency > 0) sampleRate_ = frequency;
    playsSamplesDirectly_ = format == AUDIO_S16SYS && channels == 1;
    int mixChannels = Mix_AllocateChannels(kMixChannels);
    Mix_ReserveChannels(1);
    // With all 16 channels allocated, the effects group covers channels 1 to 15. PlayOneShot
    // searches only this group, which is what keeps effects off the music channel.
    Mix_GroupChannels(kMusicChannel + 1, mixChannels - 1, kEffectsGroup);
    channelScale_.assign(static_cast<size_t>(mixChannels), 1.0f);
    // The flag is set before ApplyMusicVolume, which does nothing while it is false. Loading comes
    // last because Load chooses its path by the rate and format found above.
    open_ = true;
    deviceTaken = true;
    ApplyMusicVolume();
    for (auto& [name, clip] : clips_) Load(name, clip);
    return true;
}

void AudioSystem::Close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    // Freeing a chunk calls into the mixer, so it happens while the mixer is still open.
    for (auto& entry : clips_) entry.second.chunk.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    deviceTaken = false;
    sampleRate_ = kDefaultSampleRate;
    playsSamplesDirectly_ = false;
    // Empty scales end the volume loops at once while closed; Open fills them with 1 again.
    channelScale_.clear();
}

bool AudioSystem::RegisterClip(const std::string& name, std::vector<int16_t> samples, int sampleRate) {
    if (name.empty() || samples.empty()) {
        Log::Error("Sound clip '{}' was not registered: it needs a name and at least one sample.", name);
        return false;
    }
    // This finds the old entry or creates an empty one, and resetting an empty chunk does nothing,
    // so new and replaced clips share the same steps.
    Clip& clip = clips_[name];
    clip.chunk.reset();
    clip.samples = std::move(samples);
    clip.sampleRate = sampleRate > 0 ? sampleRate : sampleRate_;
    if (open_) Load(name, clip);
    return true;
}

bool AudioSystem::RegisterRecipe(const std::string& name, const SoundRecipe& recipe) {
    // Clips made after Open match the device's rate and can play from their own samples. Those
    // made before it use the default rate and are converted if the device chose another.
    return RegisterClip(name, Synthesize(recipe, sampleRate_), sampleRate_);
}

bool AudioSystem::RegisterTune(const std::string& name, const TuneRecipe& tune) {
    return RegisterClip(name, SynthesizeTune(tune, sampleRate_), sampleRate_);
}

bool AudioSystem::HasClip(std::string_view name) const {
    return clips_.find(name) != clips_.end();
}

std::span<const int16_t> AudioSystem::ClipSamples(std::string_view name) const {
    auto it = clips_.find(name);
    if (it == clips_.end()) return {};
    return it->second.samples;
}

bool AudioSystem::PlayOneShot(std::string_view name, float volumeScale) {
    // The lookup comes before the silence checks, so a misspelt name is logged even with no
    // device.
    const Clip* clip = Find(name, "played");
    if (!clip || !open_ || !clip->chunk || paused_) return false;
    if (std::isnan(volumeScale) || volumeScale < 0) {
        Log::Error("Sound clip '{}' was not played: its volume scale must be 0 or more.", name);
        return false;
    }
    int channel = Mix_GroupAvailable(kEffectsGroup);
    // With no free channel in the group, the effect that started longest ago is halted and its
    // channel reused.
    if (channel < 0) {
        channel = Mix_GroupOldest(kEffectsGroup);
        if (channel < 0) return false;
        Mix_HaltChannel(channel);
    }
    // ApplyEffectsVolume reads this scale, so it is stored first. The volume is set before
    // playback so that the new effect does not begin at the level of the channel's previous one.
    channelScale_[static_cast<size_t>(channel)] = volumeScale;
    ApplyEffectsVolume(channel);
    if (Mix_PlayChannel(channel, clip->chunk.get(), 0) < 0) {
        Log::Warning("Sound clip '{}' could not be played: {}", name, Mix_GetError());
        return false;
    }
    return true;
}

bool AudioSystem::PlayMusic(std::string_view name, bool loop) {
    const Clip* clip = Find(name, "played as music");
    if (!clip || !open_ || !clip->chunk) return false;
    Mix_HaltChannel(kMusicChannel);
    ApplyMusicVolume();
    if (Mix_PlayChannel(kMusicChannel, clip->chunk.get(), loop ? -1 : 0) < 0) {
        Log::Warning("Music '{}' could not be played: {}", name, Mix_GetError());
        return false;
    }
    // The new music was started after the others were paused, so it needs its own pause;
    // SetPaused(false) resumes it with the rest.
    if (paused_) Mix_Pause(kMusicChannel);
    return true;
}

void AudioSystem::SetPaused(bool paused) {
    // The flag is kept even while closed, and PlayMusic and PlayOneShot consult it after a later
    // Open.
    if (paused_ == paused) return;
    paused_ = paused;
    if (!open_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

void AudioSystem::StopMusic() {
    if (open_) Mix_HaltChannel(kMusicChannel);
}

bool AudioSystem::IsMusicPlaying() const {
    return open_ && Mix_Playing(kMusicChannel) != 0;
}

void AudioSystem::SetMusicVolume(float volume) {
    float v = CleanVolume(volume, "music");
    if (v < 0) return;
    musicVolume_ = v;
    ApplyMusicVolume();
}

void AudioSystem::SetEffectsVolume(float volume) {
    float v = CleanVolume(volume, "effects");
    if (v < 0) return;
    effectsVolume_ = v;
    for (int ch = kMusicChannel + 1; ch < static_cast<int>(channelScale_.size()); ++ch)
        ApplyEffectsVolume(ch);
}

bool AudioSystem::SetMixerParameter(std::string_view name, float dB) {
    if (name != kSoundVolume) {
        Log::Error("Mixer parameter '{}' does not exist; the only one is '{}'.", name, kSoundVolume);
        return false;
    }
    if (std::isnan(dB)) {
        Log::Error("Mixer parameter '{}' must be a number of decibels; it is left unchanged.", name);
        return false;
    }
    // A request for -100 is stored as -80, which lies below the mute level and gives a gain of 0.
    // The top, 20 dB, is a gain of 10 and can lift an effects volume of 0.1 to full.
    soundVolumeDb_ = std::clamp(dB, kMinDecibels, kMaxDecibels);
    for (int ch = kMusicChannel + 1; ch < static_cast<int>(channelScale_.size()); ++ch)
        ApplyEffectsVolume(ch);
    return true;
}

std::optional<float> AudioSystem::GetMixerParameter(std::string_view name) const {
    if (name != kSoundVolume) {
        Log::Error("Mixer parameter '{}' does not exist; the only one is '{}'.", name, kSoundVolume);
        return std::nullopt;
    }
    return soundVolumeDb_;
}

const AudioSystem::Clip* AudioSystem::Find(std::string_view name, const char* use) const {
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        Log::Error("Sound clip '{}' cannot be {}: no clip of that name is registered.", name, use);
        return nullptr;
    }
    return &it->second;
}

void AudioSystem::Load(const std::string& name, Clip& clip) {
    // A 22050 Hz clip on a 44100 Hz mixer fails this test and takes the WAV route below, where
    // SDL_mixer converts the rate. That route also serves when the quick load returns null.
    if (playsSamplesDirectly_ && clip.sampleRate == sampleRate_) {
        // The samples are in the mixer's own form: the chunk plays them where they are (it does not own
        // them; they stay put while the clip lives, and a replaced clip drops its chunk first).
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                                             static_cast<Uint32>(clip.samples.size() * sizeof(int16_t)));
        if (chunk) {
            clip.chunk.reset(chunk);
            return;
        }
    }
    std::vector<uint8_t> wav = MakeWav(clip.samples, clip.sampleRate);
    // The clip is left without a chunk, so the play calls return false for it.
    if (wav.empty()) return;
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;  // the chunk keeps its own converted copy
    if (!chunk) {
        Log::Warning("Sound clip '{}' could not be loaded into the mixer ({}); it stays silent.", name,
                     Mix_GetError());
        return;
    }
    clip.chunk.reset(chunk);
}

void AudioSystem::ApplyEffectsVolume(int channel) {
    if (!open_) return;
    // Effects volume 0.5 at -6 dB (gain about 0.501) and scale 1 gives 0.25, a mixer volume of 32.
    // Scale 4 gives just over 1, which MixVolume caps at 128.
    float gain =
        effectsVolume_ * DecibelsToGain(soundVolumeDb_) * channelScale_[static_cast<size_t>(channel)];
    Mix_Volume(channel, MixVolume(gain));
}

void AudioSystem::ApplyMusicVolume() {
    if (open_) Mix_Volume(kMusicChannel, MixVolume(musicVolume_));
}

}  // namespace eng
