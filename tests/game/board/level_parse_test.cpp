// The full level parser on good level texts: what each line sets and how the colour table is built.

#include <gtest/gtest.h>

#include <set>
#include "game/board/level_fixture.h"

#include "core/text_parse.h"
#include "engine/base/log.h"

namespace {

using Colors = std::map<int, ItemColor>;

// Runs the full parser on texts it must accept and checks what ends up in LevelData. Keyword lines
// set single values, and every other line that is not empty is the next grid row. The colour table
// is then built from the colours named in the grid, or dealt at random when the grid names none.
// LevelData is static and a load replaces only part of it, so several tests parse two texts in a
// row to show what is carried over and what is cleared.
TEST_F(LevelTest, ExampleLevelSetsEveryField) {
    eng::LogCapture log;
    ASSERT_TRUE(Parse(kExampleLevel));
    // A good level is loaded without a word in the log.
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_EQ(LevelData::GetTarget(), TargetType::RescuePets);
    EXPECT_TRUE(LevelData::IsTargetCubs());
    EXPECT_EQ(LevelData::maxCols, 11);
    EXPECT_EQ(LevelData::maxRows, 12);
    EXPECT_EQ(LevelData::LimitAmount(), 30.0f);
    EXPECT_EQ(LevelData::colors, 4);
    EXPECT_EQ(LevelData::star1, 500);
    EXPECT_EQ(LevelData::star2, 1500);
    EXPECT_EQ(LevelData::star3, 3000);
    EXPECT_EQ(LevelData::powerups, (std::array<int, 4>{1, 0, 1, 0}));

    const int row0[] = {1, 1, 2, 2, 3, 3, 4, 4, 1, 1, 2};
    const int row1[] = {4, 4, 1, 10, 2, 2, 3, 3, 4, 4, 0};
    const int row2[] = {0, 0, 7, 7, 0, 0, 0, 7, 7, 0, 0};
    for (int c = 0; c < 11; ++c) {
        EXPECT_EQ(Cell(0, c), row0[c]) << "column " << c;
        EXPECT_EQ(Cell(1, c), row1[c]) << "column " << c;
        EXPECT_EQ(Cell(2, c), row2[c]) << "column " << c;
    }
    // Three rows of 11 were given, so everything from index 33 to the end of the map must be
    // empty.
    for (int i = 3 * 11; i < LevelData::kCells; ++i)
        ASSERT_EQ(LevelData::map[static_cast<size_t>(i)], 0) << i;

    // Order of first appearance; COLOR LIMIT plays no part because the grid names colours.
    EXPECT_EQ(
        LevelData::colorsDict,
        (Colors{{0, ItemColor::BLUE}, {1, ItemColor::GREEN}, {2, ItemColor::RED}, {3, ItemColor::VIOLET}}));
    // The one pet is the code 10 in the second row; none has been rescued yet.
    EXPECT_EQ(LevelData::GetTotalTargetCount(), 1);
    EXPECT_EQ(LevelData::GetTargetCount(), 0);
}

TEST_F(LevelTest, CrLfLinesParseLikeLf) {
    std::string crlf;
    for (char c : kExampleLevel) {
        // Puts a carriage return before every line feed, which turns the text into one with CR LF
        // line ends.
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    ASSERT_TRUE(Parse(kExampleLevel));
    LevelSnapshot lf = LevelSnapshot::Take();
    ASSERT_TRUE(Parse(crlf));
    LevelSnapshot withCr = LevelSnapshot::Take();
    lf.targetManager = withCr.targetManager = nullptr;  // a new counter each load
    EXPECT_EQ(lf, withCr);
}

// An editor's byte-order mark before "MODE" made the first line a grid row that failed as
// "\"MODE\" is not a whole number", with the cause invisible.
TEST_F(LevelTest, ByteOrderMarkAtTheStartIsSkipped) {
    ASSERT_TRUE(Parse(kExampleLevel));
    LevelSnapshot plain = LevelSnapshot::Take();
    ASSERT_TRUE(Parse(std::string(kUtf8ByteOrderMark) + kExampleLevel));
    LevelSnapshot withMark = LevelSnapshot::Take();
    plain.targetManager = withMark.targetManager = nullptr;  // a new counter each load
    EXPECT_EQ(plain, withMark);
    // The light load has to skip the mark as well, or it would not see "MODE" at the start of the
    // line.
    EXPECT_TRUE(LevelData::ProcesDataFromString(std::string(kUtf8ByteOrderMark) + "MODE 2\n"));
    EXPECT_EQ(LevelData::GetTarget(), TargetType::RescuePets);
}

TEST_F(LevelTest, BlankLineInCrLfFileIsABadGridRow) {
    // The lone carriage return of a blank line is read as a grid row holding no number.
    eng::LogCapture log;
    EXPECT_FALSE(Parse("MODE 2\r\nSIZE 11/12\r\n\r\n1 1 1 10\r\n"));
    EXPECT_TRUE(log.Contains("line 3"));
    EXPECT_TRUE(log.Contains("blank line in a file with CR LF line ends"));
}

TEST_F(LevelTest, LineOfSpacesIsAnEmptyGridRow) {
    // The row of spaces still takes up a row, so "2 2 10" lands in row 2 and not in row 1.
    ASSERT_TRUE(Parse("MODE 2\nSIZE 11/12\n1 1 1\n   \n2 2 10\n"));
    EXPECT_EQ(Cell(0, 0), 1);
    EXPECT_EQ(Cell(1, 0), 0);
    EXPECT_EQ(Cell(2, 0), 2);
    EXPECT_EQ(Cell(2, 2), code::kCubGreen);
}

TEST_F(LevelTest, GridRowsMayStandAmongKeywordLinesAndSpacesDoNotMatter) {
    // Grid rows are counted on their own, so "3 3" becomes row 1 although keyword lines stand
    // before it. An empty field between slashes is skipped, which makes 25 the second number of "0
    // // 25". A plus sign is accepted, and the fourth STARS number is ignored.
    ASSERT_TRUE(Parse("1   2 10\nMODE  2 \nSIZE 11 / 12\n3 3\nLIMIT 0 // 25\nSTARS +100/ 200 /300/999\n"));
    EXPECT_EQ(Cell(0, 1), 2);
    EXPECT_EQ(Cell(1, 0), 3);
    EXPECT_EQ(LevelData::maxRows, 12);
    EXPECT_EQ(LevelData::LimitAmount(), 25.0f);
    EXPECT_EQ(LevelData::star1, 100);
    EXPECT_EQ(LevelData::star3, 300);
}

TEST_F(LevelTest, ColorLimitIsNeverTakenForLimit) {
    // Both orders are tried: a "COLOR LIMIT" line read as "LIMIT" would spoil the moves in one of
    // them, whichever line came last.
    ASSERT_TRUE(Parse("MODE 2\nSIZE 11/5\nLIMIT 0/17\nCOLOR LIMIT 3\n10\n"));
    EXPECT_EQ(LevelData::LimitAmount(), 17.0f);
    EXPECT_EQ(LevelData::colors, 3);
    ASSERT_TRUE(Parse("MODE 2\nSIZE 11/5\nCOLOR LIMIT 4\nLIMIT 0/21\n10\n"));
    EXPECT_EQ(LevelData::LimitAmount(), 21.0f);
    EXPECT_EQ(LevelData::colors, 4);
}

TEST_F(LevelTest, LimitTakesItsSecondFieldWhateverTheFirstHolds) {
    // The first field is not even read as a number, so the letter does no harm.
    ASSERT_TRUE(Parse("MODE 2\nSIZE 11/5\nLIMIT x/19\n10\n"));
    EXPECT_EQ(LevelData::LimitAmount(), 19.0f);
}

TEST_F(LevelTest, NegativeLimitBecomesZero) {
    ASSERT_TRUE(Parse("MODE 2\nSIZE 11/5\nLIMIT 0/-5\n10\n"));
    EXPECT_EQ(LevelData::LimitAmount(), 0.0f);
    // The setter stops at zero by itself, so the rule holds during play as well as on loading.
    LevelData::LimitAmount(7.0f);
    EXPECT_EQ(LevelData::LimitAmount(), 7.0f);
    LevelData::LimitAmount(-1.0f);
    EXPECT_EQ(LevelData::LimitAmount(), 0.0f);
}

// A limit kept in a float stopped going down once it passed 2^24, so the win sequence, which takes one
// move per pushed-out bubble until none is left, never ended.
TEST_F(LevelTest, MovesAreAWholeNumberThatAlwaysCountsDown) {
    ASSERT_TRUE(Parse("MODE 2\nSIZE 11/5\nLIMIT 0/999\n10\n"));
    EXPECT_EQ(LevelData::LimitAmount(), LevelData::kMaxMoves);
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold, and 2147483647 is the
    // largest int32_t. The setter takes both, so the cap of 999 applies to the level text and not
    // to the setter.
    for (const int32_t moves : {999, 16777217, 2147483647}) {
        SCOPED_TRACE(moves);
        LevelData::LimitAmount(moves);
        LevelData::LimitAmount(LevelData::LimitAmount() - 1);
        EXPECT_EQ(LevelData::LimitAmount(), moves - 1);
    }
}

TEST_F(LevelTest, PowerupsBeyondTheFourthAreIgnored) {
    // The fifth field is no number, yet the line passes, because fields after the fourth are not
    // parsed.
    ASSERT_TRUE(Parse("MODE 2\nSIZE 11/5\nPOWERUPS 0/1/0/1/junk\n10\n"));
    EXPECT_EQ(LevelData::powerups, (std::array<int, 4>{0, 1, 0, 1}));
}

TEST_F(LevelTest, SecondModeLineReplacesTheFirst) {
    eng::LogCapture log;
    ASSERT_TRUE(Parse("MODE 1\nMODE 2\nSIZE 11/5\n10 9\n"));
    EXPECT_EQ(LevelData::GetTarget(), TargetType::RescuePets);
    // Codes 10 and 9 are both pets, so the counter that stayed expects two.
    EXPECT_EQ(LevelData::GetTotalTargetCount(), 2);
    // Creating the first (Round) counter was reported even though the second one replaced it.
    EXPECT_TRUE(log.Contains("Please add some cubs to the level!"));

    // The other way round the last line asks for Top, and an earlier good "MODE" does not rescue
    // the level.
    EXPECT_FALSE(Parse("MODE 2\nMODE 0\nSIZE 11/5\n10\n"));
}

TEST_F(LevelTest, MissingKeywordLinesKeepTheValuesOfTheLevelBefore) {
    ASSERT_TRUE(Parse(kExampleLevel));
    // Only the goal and the grid are given here, so the size, the limit, the stars and the
    // powerups are those of the example level.
    ASSERT_TRUE(Parse("MODE 2\n3 10\n"));
    EXPECT_EQ(LevelData::maxRows, 12);
    EXPECT_EQ(LevelData::LimitAmount(), 30.0f);
    EXPECT_EQ(LevelData::star2, 1500);
    EXPECT_EQ(LevelData::powerups, (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_EQ(Cell(0, 0), 3);
    EXPECT_EQ(Cell(0, 2), 0);  // the grid itself is always replaced
    // The colour table is rebuilt from the new grid: code 3 gives RED and the green pet gives
    // GREEN.
    EXPECT_EQ(LevelData::colorsDict, (Colors{{0, ItemColor::RED}, {1, ItemColor::GREEN}}));
}

TEST_F(LevelTest, WhichKindsAddColours) {
    struct Case {
        const char* name;
        int cell;
        Colors expected;
    };
    const Case cases[] = {
        {"Cub GREEN adds GREEN", code::kCubGreen, {{0, ItemColor::GREEN}}},
        {"Simple RED adds RED", code::kRed, {{0, ItemColor::RED}}},
        {"Breakable RED adds nothing", code::kShellRed, {}},
        {"Unbreakable adds nothing", code::kUnbreakable, {}},
        {"random adds nothing", code::kRandom, {}},
        {"Rotation adds nothing", code::kRotation, {}},
        {"Extra adds nothing", code::kFire, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A BLUE pet first, so a kind that adds nothing leaves only BLUE.
        ASSERT_TRUE(Parse("MODE 2\nSIZE 11/5\nCOLOR LIMIT 2\n9 " + std::to_string(c.cell) + "\n"));
        Colors expected{{0, ItemColor::BLUE}};
        // BLUE already holds key 0, so a colour added by the tested kind gets key 1.
        for (const auto& [key, color] : c.expected) expected[key + 1] = color;
        EXPECT_EQ(LevelData::colorsDict, expected);
    }
}

TEST_F(LevelTest, GridWithoutColoursDealsFallbackColours) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        random_.Seed(seed);
        // Code 7 names no colour, so the table is filled up to COLOR LIMIT. YELLOW and RED take
        // the first two keys whatever the seed.
        ASSERT_TRUE(Parse("MODE 2\nSIZE 11/5\nCOLOR LIMIT 2\n7 7 7 7\n"));
        EXPECT_EQ(LevelData::colorsDict, (Colors{{0, ItemColor::YELLOW}, {1, ItemColor::RED}}));

        ASSERT_TRUE(Parse("MODE 2\nSIZE 11/5\nCOLOR LIMIT 5\n7 7 7 7\n"));
        ASSERT_EQ(LevelData::colorsDict.size(), 5u);
        EXPECT_EQ(LevelData::colorsDict[0], ItemColor::YELLOW);
        EXPECT_EQ(LevelData::colorsDict[1], ItemColor::RED);
        std::set<ItemColor> drawn;
        for (int key = 2; key < 5; ++key) drawn.insert(LevelData::colorsDict[key]);
        // Three draws giving a set of three means that no colour is dealt twice. With a limit of 5
        // the whole pool is used up, and only the order is left to chance.
        EXPECT_EQ(drawn, (std::set<ItemColor>{ItemColor::BLUE, ItemColor::GREEN, ItemColor::VIOLET}));

        ASSERT_TRUE(Parse("MODE 2\nSIZE 11/5\nCOLOR LIMIT 3\n7 7 7 7\n"));
        ASSERT_EQ(LevelData::colorsDict.size(), 3u);
        // With a limit of 3 a single colour is drawn; it must not repeat the two fixed ones, and
        // ORANGE is never dealt.
        EXPECT_NE(LevelData::colorsDict[2], ItemColor::ORANGE);
        EXPECT_NE(LevelData::colorsDict[2], ItemColor::YELLOW);
        EXPECT_NE(LevelData::colorsDict[2], ItemColor::RED);
    }
}

TEST_F(LevelTest, FallbackColoursVaryWithTheDraw) {
    std::set<ItemColor> third;
    // The seeds are fixed, so the test gives the same result on every run, and sixty of them are
    // enough for each of the three colours to turn up.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        random_.Seed(seed);
        ASSERT_TRUE(Parse("MODE 2\nSIZE 11/5\nCOLOR LIMIT 3\n7\n"));
        third.insert(LevelData::colorsDict[2]);
    }
    EXPECT_EQ(third, (std::set<ItemColor>{ItemColor::BLUE, ItemColor::GREEN, ItemColor::VIOLET}));
}

TEST_F(LevelTest, ShortLevelAfterLongLevelClearsTheRowsBelow) {
    std::string tall = "MODE 2\nSIZE 11/30\n";
    // Fills all 11 columns of 30 rows, so that any cell left behind by the next load would not be
    // zero.
    for (int r = 0; r < 30; ++r) tall += "1 2 3 4 5 6 1 2 3 4 10\n";
    ASSERT_TRUE(Parse(tall));
    ASSERT_EQ(Cell(29, 10), code::kCubGreen);
    ASSERT_TRUE(Parse(kExampleLevel));
    // Rows 12 and up lie outside the new SIZE; the loop after this one covers rows 3 to 11, which
    // are inside it but have no grid line.
    for (int r = 12; r < LevelData::kRows; ++r)
        for (int c = 0; c < 11; ++c) ASSERT_EQ(Cell(r, c), 0) << "row " << r << " column " << c;
    for (int r = 3; r < 12; ++r)
        for (int c = 0; c < 11; ++c) ASSERT_EQ(Cell(r, c), 0) << "row " << r << " column " << c;
}

TEST_F(LevelTest, SeventyRowsFit) {
    std::string full = "MODE 2\nSIZE 11/70\n";
    for (int r = 0; r < 70; ++r) full += "1 1 1 1 1 1 1 1 1 1 10\n";
    ASSERT_TRUE(Parse(full));
    // 70 rows of 11 codes fill the map exactly; this is its last cell, at index 69 * 11 + 10 =
    // 769.
    EXPECT_EQ(Cell(69, 10), code::kCubGreen);
    // Each row ends in one pet, so the count also shows that no row was dropped.
    EXPECT_EQ(LevelData::GetTotalTargetCount(), 70);
}

}  // namespace
