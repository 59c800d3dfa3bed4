#pragma once
// The sound switches: the stored "Sound" (int, 1 = effects on) and "Music" (float, the music volume,
// 1.0 or 0.0), applied to the engine's audio system: "Sound" is the effects volume and sets the mixer
// parameter "soundVolume" (1 dB when on, -80 dB when off); "Music" is the music volume. Without an
// audio system the values are still stored and read.

namespace eng {
class Engine;
}

namespace sound_settings {

inline constexpr const char* kSound = "Sound";
inline constexpr const char* kMusic = "Music";
inline constexpr const char* kSoundVolume = "soundVolume";
// The mixer parameter's levels in decibels for effects on and off.
inline constexpr float kMixerOn = 1.0f;
inline constexpr float kMixerOff = -80.0f;

// The stored "Sound" as an effects volume 0 or 1: any non-zero value is on. A missing key reads as off.
int StoredSound(eng::Engine& engine);
// The stored "Music" as a volume 0..1. A value that is not a finite number from 0 to 1 gives an error
// in the log and reads as 1.0 (music on); nothing stored reads as 0.0.
float StoredMusic(eng::Engine& engine);

// Sets the effects volume to `sound` (0 or 1; non-zero counts as 1) and the mixer parameter with it.
void ApplySound(eng::Engine& engine, int sound);
// Sets the music volume (0..1).
void ApplyMusic(eng::Engine& engine, float music);
// Applies both stored switches; a switch not stored yet (before the first start) is left as it is.
void ApplyStored(eng::Engine& engine);

// The settings switches: apply, store ("Sound" as an int, "Music" as a float) and save at once.
void SetSoundOn(eng::Engine& engine, bool on);
void SetMusicOn(eng::Engine& engine, bool on);

}  // namespace sound_settings
