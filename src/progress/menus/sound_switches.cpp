#include "progress/menus/sound_switches.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "progress/inventory_keys.h"
#include "progress/menus/animation_manager.h"

namespace sound_switches {

void ApplySoundVolume(eng::Engine& engine) {
    if (eng::AudioSystem* audio = engine.Get<eng::AudioSystem>())
        audio->SetMixerParameter(eng::AudioSystem::kSoundVolume,
                                 engine.store().GetInt(inventory_keys::kSound) != 0 ? kOnDb : kOffDb);
}

void ToggleSound(eng::Engine& engine, eng::Object& off) {
    const bool turnOn = off.ActiveSelf();
    const float volume = turnOn ? 1.0f : 0.0f;
    if (eng::AudioSystem* audio = engine.Get<eng::AudioSystem>()) audio->SetEffectsVolume(volume);
    off.SetActive(!turnOn);
    engine.store().SetInt(inventory_keys::kSound, static_cast<int>(volume));
    engine.store().Save();
    ApplySoundVolume(engine);
}

void ToggleMusic(eng::Engine& engine, eng::Object& off) {
    const bool turnOn = off.ActiveSelf();
    const float volume = turnOn ? 1.0f : 0.0f;
    if (eng::AudioSystem* audio = engine.Get<eng::AudioSystem>()) audio->SetMusicVolume(volume);
    off.SetActive(!turnOn);
    engine.store().SetFloat(inventory_keys::kMusic, volume);
    engine.store().Save();
}

}  // namespace sound_switches

void AudioSettingsUI::OnEnable() {
    eng::Object* mark = object().Child(0);
    const eng::Store& store = engine().store();
    if (object().Name() == "MusicOn") {
        if (mark) mark->SetActive(store.GetFloat(inventory_keys::kMusic) == 0.0f);
    } else if (object().Name() == "SoundOn") {
        if (mark) mark->SetActive(store.GetInt(inventory_keys::kSound) == 0);
        sound_switches::ApplySoundVolume(engine());
    }
}

void AnimationManager::SoundOff(eng::Object& off) {
    sound_switches::ToggleSound(engine(), off);
}

void AnimationManager::MusicOff(eng::Object& off) {
    sound_switches::ToggleMusic(engine(), off);
}
