/*
 * Keeps each off mark opposite to its setting. A switch takes the mark's visibility as the current
 * state, writes the new setting and then flips the mark, so AudioSettingsUI must first have set
 * the mark from the store.
 */
#include "progress/menus/sound_switches.h"

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "progress/menus/animation_manager.h"
#include "sound/sound_settings.h"

namespace sound_switches {

void ToggleSound(eng::Engine& engine, eng::Object& off) {
    // The mark's own flag is read, so an inactive parent does not count as off.
    const bool turnOn = off.ActiveSelf();
    sound_settings::SetSoundOn(engine, turnOn);
    off.SetActive(!turnOn);
}

void ToggleMusic(eng::Engine& engine, eng::Object& off) {
    const bool turnOn = off.ActiveSelf();
    sound_settings::SetMusicOn(engine, turnOn);
    off.SetActive(!turnOn);
}

}  // namespace sound_switches

void AudioSettingsUI::OnEnable() {
    eng::Object* mark = object().Child(0);
    const eng::Store& store = engine().store();
    // The object's name selects the setting; under another name nothing is touched.
    if (object().Name() == "MusicOn") {
        if (mark) mark->SetActive(store.GetFloat(sound_settings::kMusic) == 0.0f);
    } else if (object().Name() == "SoundOn") {
        const int sound = store.GetInt(sound_settings::kSound);
        if (mark) mark->SetActive(sound == 0);
        sound_settings::ApplySound(engine(), sound);
    }
}

void AnimationManager::SoundOff(eng::Object& off) {
    sound_switches::ToggleSound(engine(), off);
}

void AnimationManager::MusicOff(eng::Object& off) {
    sound_switches::ToggleMusic(engine(), off);
}
