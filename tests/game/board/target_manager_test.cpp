// The goal counter the level loader creates.

#include "board/target_manager.h"

#include <gtest/gtest.h>

#include "board/level_data.h"
#include "engine/base/log.h"

namespace {

// Checks that a TargetManager counts only for RescuePets, where it creates a CubTarget and is
// complete once the count reaches the total. For Top and Round it holds no target object: the
// counting calls log a line, the counts read 0 and the goal is not complete. The last test goes
// through LevelData, whose manager is static and shared, so it calls Reset both before and after.
TEST(TargetManager, RescuePetsCountsTowardsItsTotal) {
    eng::LogCapture log;
    TargetManager goal(TargetType::RescuePets);
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_NE(dynamic_cast<CubTarget*>(goal.target.get()), nullptr);
    goal.SetTotalTargetCount(3);
    EXPECT_EQ(goal.GetTargetCount(), 0);
    EXPECT_EQ(goal.GetTotalTargetCount(), 3);
    EXPECT_FALSE(goal.CheckTargetComplete());
    goal.AddTargetCount(1);
    goal.AddTargetCount(2);
    EXPECT_EQ(goal.GetTargetCount(), 3);
    EXPECT_TRUE(goal.CheckTargetComplete());
}

TEST(TargetManager, NoPetsIsCompleteAtOnce) {
    TargetManager goal(TargetType::RescuePets);
    // Zero of zero already counts as reached, with no call to AddTargetCount.
    goal.SetTotalTargetCount(0);
    EXPECT_TRUE(goal.CheckTargetComplete());
}

TEST(TargetManager, OtherGoalsHaveNoCounter) {
    for (TargetType type : {TargetType::Top, TargetType::Round}) {
        SCOPED_TRACE(static_cast<int>(type));
        eng::LogCapture log;
        TargetManager goal(type);
        EXPECT_EQ(log.Lines(), std::vector<std::string>{"Please add some cubs to the level!"});
        EXPECT_EQ(goal.GetTarget(), type);
        EXPECT_EQ(goal.target, nullptr);
        goal.AddTargetCount(1);
        goal.SetTotalTargetCount(2);
        EXPECT_EQ(goal.GetTargetCount(), 0);
        EXPECT_EQ(goal.GetTotalTargetCount(), 0);
        EXPECT_FALSE(goal.CheckTargetComplete());
        // One line from the constructor and one from each of the five counting calls, the two
        // getters and the completion check included; GetTarget adds none.
        EXPECT_EQ(log.Lines().size(), 6u);  // the creation and each counting operation
    }
}

TEST(TargetManager, LevelDataForwardsToTheCounter) {
    LevelData::Reset();
    EXPECT_FALSE(LevelData::IsTargetCubs());
    EXPECT_EQ(LevelData::GetTarget(), TargetType::Top);
    LevelData::SetTarget(TargetType::RescuePets);
    EXPECT_TRUE(LevelData::IsTargetCubs());
    LevelData::SetTotalTargetCount(2);
    LevelData::AddTargetCount(1);
    EXPECT_EQ(LevelData::GetTargetCount(), 1);
    EXPECT_EQ(LevelData::GetTotalTargetCount(), 2);
    // Kept only to compare addresses: the old manager may be gone after the next SetTarget, so
    // this pointer must not be followed. Setting the same type again still makes a new manager,
    // and the count starts again from 0.
    const TargetManager* first = LevelData::targetManager.get();
    LevelData::SetTarget(TargetType::RescuePets);
    EXPECT_NE(LevelData::targetManager.get(), first);
    EXPECT_EQ(LevelData::GetTargetCount(), 0);
    LevelData::Reset();
}

}  // namespace
