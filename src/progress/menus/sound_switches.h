#pragma once
// The sound and music switches of the settings menu and the marks that show them. Effects: "Sound" is
// stored as an int (1 on, 0 off) and the mixer parameter "soundVolume" follows it (1.0 dB on, -80 dB
// off). Music: "Music" is stored as a float (1.0 or 0.0) and the music volume follows it. Both are saved
// at once. Without an audio system only the store changes.

#include "engine/core/component.h"

namespace eng {
class Engine;
class Object;
}  // namespace eng

namespace sound_switches {

inline constexpr float kOnDb = 1.0f;
inline constexpr float kOffDb = -80.0f;

// The switch with its off mark `off`: a showing mark (off) turns the effects on, a hidden one turns
// them off; the mark is toggled.
void ToggleSound(eng::Engine& engine, eng::Object& off);
void ToggleMusic(eng::Engine& engine, eng::Object& off);
// Sets the mixer parameter "soundVolume" from the stored "Sound".
void ApplySoundVolume(eng::Engine& engine);

}  // namespace sound_switches

// AudioSettingsUI: on the settings objects "SoundOn" and "MusicOn". When shown, the first child (the
// off mark) shows exactly when the stored value is off; "SoundOn" also applies "soundVolume".
class AudioSettingsUI : public eng::Component {
public:
    void OnEnable() override;
};
