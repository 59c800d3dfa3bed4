/*
 * Links achievements to start-up: Install must precede the scene's call, and Setup reads the
 * stored count before the listeners can change it.
 */
#include "rewards/achievements/achievement_start.h"

#include "progress/map/setup_scene.h"
#include "rewards/achievements/achievement_checker.h"
#include "rewards/achievements/leaderboard_checker.h"

namespace achievement_start {

void StartAchievements(eng::Engine& engine) {
    AchievementChecker::Setup(engine);
    AchievementChecker::RegisterEventListening(engine);
    LeaderboardChecker::RegisterEventListening();
}

void Install() {
    SetupScene::startAchievements = &StartAchievements;
}

}  // namespace achievement_start
