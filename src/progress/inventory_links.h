#pragma once
// The calls the inventory makes into features that live elsewhere: the sound bank, VIP status, the
// device's screen settings and the music player. Each feature installs its link when it starts; a link
// that is not installed does nothing (and a missing VIP link means "not VIP").

#include <functional>
#include <string_view>

namespace eng {
class Object;
}

struct InventoryLinks {
    // Plays a named clip of the sound bank once ("coins", "alert").
    static std::function<void(std::string_view clip)> playSound;
    // True while VIP status is active.
    static std::function<bool()> isVip;
    // Applies the frame-rate and screen-sleep settings.
    static std::function<void()> applyScreenSettings;
    // Restarts the music player on the scene object named "Music".
    static std::function<void(eng::Object& music)> restartMusic;

    // Helpers that call a link only when it is installed.
    static void PlaySound(std::string_view clip);
    static bool IsVip();
    static void ApplyScreenSettings();
    static void RestartMusic(eng::Object& music);
    // Uninstalls every link (tests and tools).
    static void Clear();
};
