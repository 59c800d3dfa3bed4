#pragma once
// The achievements' part of the start-up scene: the checker's set-up and the achievement and record
// listeners, installed as SetupScene's startAchievements.

namespace eng {
class Engine;
}

namespace achievement_start {

// Sets up the checker and starts the achievement and personal-record listeners on `engine`.
void StartAchievements(eng::Engine& engine);
// Makes the start-up scene call StartAchievements.
void Install();

}  // namespace achievement_start
