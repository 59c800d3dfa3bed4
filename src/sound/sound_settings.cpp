/*
 * Carries the stored sound and music values to the audio system, and the player's switches to
 * both. ApplyStored reads and applies the keys that exist; SetSoundOn and SetMusicOn apply first,
 * then store and save, so a change is heard even before it is written.
 */
#include "sound/sound_settings.h"

#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"

namespace sound_settings {

int StoredSound(eng::Engine& engine) {
    return engine.store().GetInt(kSound) != 0 ? 1 : 0;
}

float StoredMusic(eng::Engine& engine) {
    const float music = engine.store().GetFloat(kMusic);
    // NaN compares false with both bounds, so without the finite test it would pass as a valid
    // volume. A stored 1.5 is logged and read as 1.0.
    if (!std::isfinite(music) || music < 0.0f || music > 1.0f) {
        eng::Log::Error("The stored \"Music\" volume must be a number from 0 to 1; music stays on.");
        return 1.0f;
    }
    return music;
}

void ApplySound(eng::Engine& engine, int sound) {
    eng::AudioSystem* audio = engine.Get<eng::AudioSystem>();
    if (!audio) return;
    audio->SetEffectsVolume(sound != 0 ? 1.0f : 0.0f);
    audio->SetMixerParameter(kSoundVolume, sound != 0 ? kMixerOn : kMixerOff);
}

void ApplyMusic(eng::Engine& engine, float music) {
    if (eng::AudioSystem* audio = engine.Get<eng::AudioSystem>()) audio->SetMusicVolume(music);
}

void ApplyStored(eng::Engine& engine) {
    // StoredSound reads a missing key as off, so without this test an empty store would mute the
    // effects.
    if (engine.store().HasKey(kSound)) ApplySound(engine, StoredSound(engine));
    if (engine.store().HasKey(kMusic)) ApplyMusic(engine, StoredMusic(engine));
}

void SetSoundOn(eng::Engine& engine, bool on) {
    ApplySound(engine, on ? 1 : 0);
    engine.store().SetInt(kSound, on ? 1 : 0);
    engine.store().Save();
}

void SetMusicOn(eng::Engine& engine, bool on) {
    ApplyMusic(engine, on ? 1.0f : 0.0f);
    engine.store().SetFloat(kMusic, on ? 1.0f : 0.0f);
    engine.store().Save();
}

}  // namespace sound_settings
