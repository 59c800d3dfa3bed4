// The levels shipped with the game load fully, agree with the item catalogue and make a fair start.

#include <gtest/gtest.h>

#include <set>

#include "engine/base/log.h"
#include "game/board/level_fixture.h"

namespace {

constexpr int kStarterLevels = 10;

// What one loaded level holds, counted from its grid.
struct GridCount {
    int bubbles = 0;
    int cubs = 0;
    std::set<ItemColor> colors;
    std::set<ItemTypes> types;
};

GridCount CountGrid() {
    GridCount count;
    const LevelEditorBase& catalogue = *LevelEditorBase::THIS;
    for (int code : LevelData::map) {
        if (code <= 0) continue;
        const ItemKind& kind = *catalogue.GetItem(code);
        ++count.bubbles;
        count.types.insert(kind.itemType);
        if (kind.itemType == ItemTypes::Cub) ++count.cubs;
    }
    for (const auto& [key, color] : LevelData::colorsDict) count.colors.insert(color);
    return count;
}

TEST_F(LevelTest, EveryStarterLevelLoadsFullyWithoutErrors) {
    for (int level = 1; level <= kStarterLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        eng::LogCapture log;
        ASSERT_TRUE(LevelData::LoadDataFromLocal(level, random_));
        EXPECT_TRUE(log.Lines(eng::LogLevel::Warning).empty());
        EXPECT_EQ(LevelData::GetTarget(), TargetType::RescuePets);
        const GridCount grid = CountGrid();
        EXPECT_GE(grid.cubs, 1);
        EXPECT_EQ(LevelData::GetTotalTargetCount(), grid.cubs);
        EXPECT_GT(LevelData::LimitAmount(), 0.0f);
        EXPECT_LT(0, LevelData::star1);
        EXPECT_LT(LevelData::star1, LevelData::star2);
        EXPECT_LT(LevelData::star2, LevelData::star3);
        // A level can be won only with the first star reached while playing: bursting every bubble of the
        // grid once, in groups of three (20 + 30 + 40 points), must be worth more than the first star.
        EXPECT_LE(LevelData::star1, grid.bubbles / 3 * 90) << grid.bubbles << " bubbles";
        EXPECT_GE(LevelData::colorsDict.size(), 2u);

        EXPECT_EQ(LevelData::GetTargetOnLevel(level), TargetType::RescuePets);
    }
}

TEST_F(LevelTest, StarterLevelsGrowGently) {
    ASSERT_TRUE(LevelData::LoadDataFromLocal(1, random_));
    const GridCount first = CountGrid();
    EXPECT_LE(first.cubs, 2);
    EXPECT_LE(first.colors.size(), 3u);
    EXPECT_EQ(first.types, (std::set<ItemTypes>{ItemTypes::Simple, ItemTypes::Cub}));

    std::set<ItemTypes> seen;
    size_t previousColors = 0;
    for (int level = 1; level <= kStarterLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(LevelData::LoadDataFromLocal(level, random_));
        const GridCount grid = CountGrid();
        EXPECT_GE(grid.colors.size() + 1, previousColors) << "colours drop sharply";
        previousColors = grid.colors.size();
        seen.insert(grid.types.begin(), grid.types.end());
    }
    // By the last starter level the player has met shells and power-up bubbles.
    EXPECT_TRUE(seen.count(ItemTypes::Breakable));
    EXPECT_TRUE(seen.count(ItemTypes::Extra));
}

}  // namespace
