#pragma once
// MusicPlayer: the music of a scene, on the scene object named "Music". While enabled it loops its
// theme on the audio system's music channel at the stored "Music" volume; disabling it (the win
// sequence switches the object off) or leaving the scene stops the theme. Without an audio system it
// does nothing.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class MusicPlayer : public eng::Component {
public:
    // The scene object's name that the rules look for.
    static constexpr const char* kObjectName = "Music";
    // The themes of the catalogue.
    static constexpr const char* kMapTheme = "music_map";
    static constexpr const char* kGameTheme = "music_game";

    // The theme this player loops (a catalogue name).
    std::string track = kGameTheme;

    void OnEnable() override;
    void OnDisable() override;

    // Starts the theme again from its beginning (focus changes); nothing while disabled.
    void Restart();
    // True while this player's theme is the one on the music channel (or waits for the sound bank's
    // clips to be made).
    bool Playing() const;
    // The player whose theme is on the music channel, or null.
    static MusicPlayer* Current();

private:
    void Begin();
};
