#pragma once
// ScreenSettings: the display settings the start-up scene fixes first: the screen never sleeps while the
// game runs, a target frame rate of 60 and vertical sync on every frame.

namespace eng {
class Engine;
}

namespace Tessary::Device {

inline constexpr int kTargetFrameRate = 60;
inline constexpr int kVSyncCount = 1;

class ScreenSettings {
public:
    // Applies them to the running engine's renderer (nothing without one).
    static void SetFrameRateAndSleep();
    static void SetFrameRateAndSleep(eng::Engine& engine);
};

}  // namespace Tessary::Device
