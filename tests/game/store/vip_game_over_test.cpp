// Losing a level in the whole game while VIP lasts: declining the continue offer ends the level and the
// game-over screen spends no life; once VIP has run out the same loss costs one.
#include <gtest/gtest.h>

#include "game/play/offscreen_game_fixture.h"
#include "store/store_hooks.h"
#include "store/vip/vip_status.h"

namespace {

class VipGameOverTest : public OffscreenGameTest {
protected:
    void TearDown() override {
        StoreHooks::Reset();
        OffscreenGameTest::TearDown();
    }
    // Runs the level's moves out and declines the continue offer.
    void LoseLevel() {
        LevelData::LimitAmount(0);
        for (int i = 0; i < 300 && GameEvent::Status() != GameState::PreFailed; ++i) Frames(1);
        ASSERT_EQ(GameEvent::Status(), GameState::PreFailed);
        Frames(40);
        MenuManager::Instance->MenuByName("PreFailedBanner")->Get<AnimationManager>()->CloseMenu();
        Frames(2);
        ASSERT_EQ(GameEvent::Status(), GameState::GameOver);
    }
};

TEST_F(VipGameOverTest, LosingDuringVipSpendsNoLife) {
    MakeEngine(1, 5);
    StoreHooks::addVipPoints(1);
    ASSERT_TRUE(VipStatus::isVIP());
    LoadUntilPlaying();
    const int lives = InitScript::Lifes;
    ASSERT_GT(lives, 0);
    LoseLevel();
    EXPECT_EQ(InitScript::Lifes, lives);
    EXPECT_EQ(engine_->store().GetInt("Lifes", lives), lives);
}

TEST_F(VipGameOverTest, LosingAfterVipRanOutSpendsALife) {
    MakeEngine(1, 5);
    StoreHooks::addVipPoints(1);
    engine_->clock().Jump(eng::TimeSpan::FromDays(1));
    ASSERT_FALSE(VipStatus::isVIP());
    LoadUntilPlaying();
    const int lives = InitScript::Lifes;
    LoseLevel();
    EXPECT_EQ(InitScript::Lifes, lives - 1);
}

}  // namespace
