#pragma once
// The sound and music switches of the settings menu and the marks that show them, on the sound bank's
// settings (sound_settings.h): "Sound" is stored as an int and sets "soundVolume", "Music" as a float.

#include "engine/core/component.h"

namespace eng {
class Engine;
class Object;
}  // namespace eng

namespace sound_switches {

// The switch with its off mark `off`: a showing mark (off) turns the effects on, a hidden one turns
// them off; the mark is toggled and the value stored and saved at once.
void ToggleSound(eng::Engine& engine, eng::Object& off);
void ToggleMusic(eng::Engine& engine, eng::Object& off);

}  // namespace sound_switches

// AudioSettingsUI: on the settings objects "SoundOn" and "MusicOn". When shown, the first child (the
// off mark) shows exactly when the stored value is off; "SoundOn" also sets "soundVolume" from it.
class AudioSettingsUI : public eng::Component {
public:
    void OnEnable() override;
};
