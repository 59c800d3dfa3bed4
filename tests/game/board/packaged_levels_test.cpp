// The levels shipped with the game load fully, agree with the item catalogue and make a fair start, and
// each item kind first appears on the level whose tip teaches it.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "game/board/level_fixture.h"
#include "progress/menus/tutorial.h"

namespace {

constexpr int kStarterLevels = 10;
constexpr int kPackagedLevels = 200;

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

TEST_F(LevelTest, EveryPackagedLevelLoadsFullyWithoutErrors) {
    EXPECT_FALSE(eng::Resources::Exists("Levels/" + std::to_string(kPackagedLevels + 1)));
    for (int level = 1; level <= kPackagedLevels; ++level) {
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
    // By the last starter level the player has met stones; shells and power-up bubbles wait for their
    // tips (levels 26 and 41).
    EXPECT_TRUE(seen.count(ItemTypes::Simple));
    EXPECT_FALSE(seen.count(ItemTypes::Breakable));
    EXPECT_FALSE(seen.count(ItemTypes::Extra));
}

// Something a level can bring in, and the level that brings it: the tip of that level teaches it.
struct Introduction {
    const char* name;
    int level;
    const char* tipPicture;  // the picture of the tip that teaches it
    std::function<bool()> present;
};

bool GridHas(const std::function<bool(const ItemKind&)>& test) {
    for (int code : LevelData::map)
        if (code > 0 && test(*LevelEditorBase::THIS->GetItem(code))) return true;
    return false;
}

TEST_F(LevelTest, EachItemKindFirstAppearsOnTheLevelWhoseTipTeachesIt) {
    const std::vector<Introduction> introductions = {
        {"fire lamp", 4, "power_fire", [] { return LevelData::powerups[0] != 0; }},
        {"stones", 5, "ball_unbreakable",
         [] { return GridHas([](const ItemKind& k) { return k.color == ItemColor::Unbreakable; }); }},
        {"water lamp", 6, "power_water", [] { return LevelData::powerups[2] != 0; }},
        {"vine lamp", 7, "power_grow", [] { return LevelData::powerups[1] != 0; }},
        {"triple lamp", 8, "power_triple", [] { return LevelData::powerups[3] != 0; }},
        {"shells", 26, "shell_blue",
         [] { return GridHas([](const ItemKind& k) { return k.itemType == ItemTypes::Breakable; }); }},
        {"power-up bubbles", 41, "tip_powers",
         [] { return GridHas([](const ItemKind& k) { return k.itemType == ItemTypes::Extra; }); }},
    };
    for (const Introduction& item : introductions) {
        SCOPED_TRACE(item.name);
        const std::optional<size_t> tip = Tutorial::TipFor(item.level);
        ASSERT_TRUE(tip) << "level " << item.level << " has no tip";
        EXPECT_STREQ(Tutorial::kDefaultTips[*tip].picture, item.tipPicture);
        int first = 0;
        for (int level = 1; level <= kPackagedLevels && first == 0; ++level) {
            ASSERT_TRUE(LevelData::LoadDataFromLocal(level, random_)) << "level " << level;
            if (item.present()) first = level;
        }
        EXPECT_EQ(first, item.level);
    }
    // The centre bubble has no tip: no level uses it.
    for (int level = 1; level <= kPackagedLevels; ++level) {
        ASSERT_TRUE(LevelData::LoadDataFromLocal(level, random_));
        EXPECT_FALSE(GridHas([](const ItemKind& k) { return k.itemType == ItemTypes::Rotation; })) << level;
    }
}

TEST_F(LevelTest, TheBoostTipLevelsBringNoNewItem) {
    // Levels 11, 15 and 17 teach boosts: their grids hold only plain bubbles, pets and stones.
    for (int level : {11, 15, 17}) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(Tutorial::TipFor(level));
        ASSERT_TRUE(LevelData::LoadDataFromLocal(level, random_));
        EXPECT_FALSE(GridHas([](const ItemKind& k) {
            return k.itemType != ItemTypes::Simple && k.itemType != ItemTypes::Cub;
        }));
    }
}

}  // namespace
