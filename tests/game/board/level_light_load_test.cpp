// The light load used by the level map: only the goal is read.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "game/board/level_fixture.h"

namespace {

// Checks the light load, which reads a level only for its goal, through LoadLevel,
// GetTargetOnLevel and ProcesDataFromString. Several tests first load level 12 in full, so that
// values the light load must not touch have known contents. A goal that cannot be played still
// counts as a successful light load, while the full load refuses it.
TEST_F(LevelTest, LightLoadReadsOnlyTheGoal) {
    UseFixtureLevels();
    ASSERT_TRUE(LevelData::LoadDataFromLocal(12, random_));
    const auto map = LevelData::map;
    const int rows = LevelData::maxRows;

    ASSERT_TRUE(LevelData::LoadLevel(7));
    EXPECT_EQ(LevelData::GetTarget(), TargetType::RescuePets);
    // The colour table is the exception: it is emptied, while the grid and the row count of level
    // 12 stay.
    EXPECT_TRUE(LevelData::colorsDict.empty());
    EXPECT_EQ(LevelData::map, map);
    EXPECT_EQ(LevelData::maxRows, rows);
    EXPECT_EQ(LevelData::LimitAmount(), 30.0f);
}

TEST_F(LevelTest, LightLoadReturnsAGoalThatCannotBePlayed) {
    UseFixtureLevels();
    eng::LogCapture log;
    EXPECT_EQ(LevelData::GetTargetOnLevel(5), TargetType::Round);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Please add some cubs to the level!"});
    EXPECT_FALSE(LevelData::IsTargetCubs());
    EXPECT_FALSE(LevelData::LoadDataFromLocal(5, random_));
    EXPECT_EQ(LevelData::GetTargetOnLevel(12), TargetType::RescuePets);
    EXPECT_TRUE(LevelData::IsTargetCubs());
}

TEST_F(LevelTest, LightLoadTakesTheLastModeLine) {
    eng::LogCapture log;
    ASSERT_TRUE(LevelData::ProcesDataFromString("MODE 2\nSIZE 11/3\nMODE 1\n1 2 3\n"));
    EXPECT_EQ(LevelData::GetTarget(), TargetType::Round);
    // "MODE" does not have to be the first line.
    ASSERT_TRUE(LevelData::ProcesDataFromString("COLOR LIMIT 3\nMODE 2\n"));
    EXPECT_EQ(LevelData::GetTarget(), TargetType::RescuePets);
}

TEST_F(LevelTest, LightLoadFailuresKeepTheGoal) {
    UseFixtureLevels();
    ASSERT_TRUE(LevelData::LoadDataFromLocal(12, random_));
    const LevelSnapshot before = LevelSnapshot::Take();
    struct Case {
        int level;
        const char* expectedError;
    };
    for (const Case& c : {Case{404, "Level 404: the level file \"Levels/404\" is missing"},
                          Case{6, "Level 6: it has no \"MODE\" line"}}) {
        SCOPED_TRACE(c.level);
        eng::LogCapture log;
        EXPECT_FALSE(LevelData::LoadLevel(c.level));
        EXPECT_TRUE(log.Contains(c.expectedError));
        EXPECT_EQ(LevelSnapshot::Take(), before);
        // A failed load also answers Top, so this result alone does not tell a failure from a real
        // Top level.
        EXPECT_EQ(LevelData::GetTargetOnLevel(c.level), TargetType::Top);
    }
    eng::LogCapture log;
    EXPECT_FALSE(LevelData::ProcesDataFromString("MODE x\n", "Level 9"));
    EXPECT_TRUE(log.Contains("Level 9, line 1"));
    // Taken after the failed GetTargetOnLevel calls too, so the Top they returned was never stored
    // as the goal.
    EXPECT_EQ(LevelSnapshot::Take(), before);
}

}  // namespace
