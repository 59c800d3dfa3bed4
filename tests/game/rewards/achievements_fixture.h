#pragma once
// The achievements harness: the whole game on the manual clock and a temporary data folder, started
// through the start-up scene (which sets the checker up and loads "AchievementScene" once) onto the map
// of a player who has finished level 1. Games are finished by raising the session's two counting events.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/event_manager.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/headless_game_options.h"
#include "progress/init_script.h"
#include "progress/map/map_progress_manager.h"
#include "rewards/achievements/achievement_checker.h"
#include "rewards/achievements/achievement_manager.h"
#include "scenes/game_app.h"
#include "support/engine_fixture.h"

namespace achievements_test {

class AchievementsTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        InitScript::ResetState();
        AchievementChecker::ResetState();
    }
    void TearDown() override {
        engine_.reset();
        AchievementChecker::ResetState();
    }

    // The game engine, through the start-up scene onto the map.
    eng::Engine& Start() {
        pomelia::AppOptions o = test::HeadlessGameOptions(dir_.Path());
        engine_ = pomelia::CreateGameEngine(o);
        engine_->store().SetInt(StoreMapProgressManager::GetLevelKey(1), 3);
        engine_->store().Save();
        EXPECT_TRUE(engine_->LoadScene("startup"));
        Seconds(4);
        EXPECT_EQ(engine_->ActiveScene()->Name(), "map");
        return *engine_;
    }
    eng::Engine& engine() { return *engine_; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame(kFrame);
    }
    void Seconds(double s) { Frames(static_cast<int>(std::ceil(s / kFrame))); }

    // A game ends with `score`, won on `level` (or lost: -1), and the checks it queued run.
    void FinishGame(int score, int level) {
        EventManager::TriggerEvent(EventManager::EVENT_GetScores, score);
        EventManager::TriggerEvent(EventManager::EVENT_CompleteLevel, level);
        Seconds(1.6);  // one check per half-second tick
    }
    // Returns to the map, as the end of a game does.
    void LoadMap() {
        ASSERT_TRUE(engine().LoadScene("map"));
        Frames(1);
    }

    bool Completed(const char* title) const {
        for (const auto& a : AchievementChecker::completedAchievements)
            if (a && a->name == title) return true;
        return false;
    }
    bool Unlocked(const char* title) { return engine().store().GetInt(title, 0) == 1; }

    eng::test::TempDir dir_;
    eng::LogCapture log_;
    std::unique_ptr<eng::Engine> engine_;
};

}  // namespace achievements_test
