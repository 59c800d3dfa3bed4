#pragma once
// SetupScene: the start-up scene's routine. It applies the device's screen settings, gives the
// achievement listeners their start (startAchievements, installed by the rewards features) and loads
// "AchievementScene" on top when the game has one, shows the splash until 3.2 s have passed since the
// scene started, then loads "game" straight into level 1 for a new player (level 1 has no star yet)
// or "map" for everyone else.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace eng {
class Engine;
}

class SetupScene : public eng::Component {
public:
    static constexpr double kSettingsWait = 0.8;
    static constexpr double kSplashSeconds = 3.2;
    static constexpr const char* kAchievementScene = "AchievementScene";

    // Starts the achievement checker and the achievement and record listeners; nothing until the rewards
    // features install it.
    static std::function<void(eng::Engine&)> startAchievements;

    // Game time at which the scene started.
    double startedAt = 0;
    // Set once the next scene has been asked for.
    bool done = false;

    void Start() override;

    // True when level 1 has no stored star: the player has never finished a level.
    static bool IsNewPlayer();

private:
    eng::Routine Run();
};
