// The difficulty report: the bot's figures are read and checked, the level files give the limits and
// stars, and the table and the plot show every level in order.
#include "level_report.h"
#include <ostream>

#include <gtest/gtest.h>

#include <string>

namespace levelreport {
namespace {

// Counts the occurrences of `what` in `text`.
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Level 2 stands before level 1, so a reader that kept the order of the text would fail the first
// test. The run objects are empty because only their number is checked: four for level 2 and two
// for level 1.
const char* kTwoLevels = R"([
  {"level": 2, "runs": [{}, {}, {}, {}], "winRate": 0.75, "medianMovesLeft": 3, "meanStars": 1.5},
  {"level": 1, "runs": [{}, {}], "winRate": 1, "medianMovesLeft": 9.5, "meanStars": 2.5}
])";

TEST(LevelReport, FiguresAreReadInLevelOrder) {
    std::string error;
    const auto levels = ParseFigures(kTwoLevels, error);
    ASSERT_TRUE(levels) << error;
    ASSERT_EQ(levels->size(), 2u);
    EXPECT_EQ((*levels)[0].level, 1);
    EXPECT_EQ((*levels)[0].runs, 2);
    // After sorting, index 1 is level 2, the object written first in the text.
    EXPECT_DOUBLE_EQ((*levels)[1].winRate, 0.75);
    ASSERT_TRUE((*levels)[1].medianMovesLeft);
    EXPECT_DOUBLE_EQ(*(*levels)[1].medianMovesLeft, 3);

    // One level's object (the file of a single-level run) reads too; a level won by no run has no
    // moves-left figure.
    const auto one =
        ParseFigures(R"({"level": 7, "winRate": 0, "medianMovesLeft": null, "meanStars": 0})", error);
    ASSERT_TRUE(one) << error;
    EXPECT_FALSE(one->front().medianMovesLeft);
}

// One refused input. `says` is a fragment that must occur somewhere in the error text, so
// rewording a message in the parser can break a case here. `name` becomes part of the test's name,
// so it must be unique and hold only letters, digits or underscores.
struct BadCase {
    const char* name;
    const char* json;
    const char* says;
    // GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes
    // of the struct.
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

class BadFigures : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadFigures, AreRefusedSayingWhy) {
    std::string error;
    EXPECT_FALSE(ParseFigures(GetParam().json, error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// The cases leave out figures that are not their subject: "Twice" gives neither stars nor moves
// left and must still be refused for the repeated level.
INSTANTIATE_TEST_SUITE_P(
    LevelReport, BadFigures,
    ::testing::Values(
        BadCase{"NotJson", "{", "not JSON"}, BadCase{"Empty", "[]", "no level"},
        BadCase{"NoLevel", R"([{"winRate": 1}])", "level number"},
        BadCase{"LevelZero", R"([{"level": 0, "winRate": 1}])", "level number"},
        BadCase{"RateAboveOne", R"([{"level": 3, "winRate": 1.5}])", "level 3: no win rate"},
        BadCase{"StarsAboveThree", R"([{"level": 3, "winRate": 1, "meanStars": 4}])", "mean stars"},
        BadCase{"NegativeMovesLeft", R"([{"level": 3, "winRate": 1, "medianMovesLeft": -1}])", "moves left"},
        BadCase{"Twice", R"([{"level": 3, "winRate": 1}, {"level": 3, "winRate": 1}])", "twice"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelReport, TheLevelFileGivesTheLimitAndTheStars) {
    LevelFigures f;
    // Lines end in CRLF here, and the limit is the second number of its pair, so 0/23 gives 23
    // moves.
    EXPECT_TRUE(ReadLevelFile("MODE 2\r\nSIZE 11/17\r\nLIMIT 0/23\r\nSTARS 500/1500/2450\r\n1 1 1\r\n", f));
    EXPECT_EQ(f.moves, 23);
    EXPECT_EQ(f.star1, 500);
    EXPECT_EQ(f.star3, 2450);
    LevelFigures untouched;
    // A limit that is not a number refuses the file, and the figures keep their default of 0
    // moves.
    EXPECT_FALSE(ReadLevelFile("MODE 2\nLIMIT 0/x\nSTARS 1/2/3\n", untouched));
    EXPECT_EQ(untouched.moves, 0);
}

TEST(LevelReport, TheTableHasARowPerLevelAndCountsTheLevelsBelowTheLine) {
    std::string error;
    auto levels = ParseFigures(kTwoLevels, error);
    ASSERT_TRUE(levels);
    (*levels)[0].moves = 14;
    (*levels)[1].winRate = 0.55;
    const std::string table = Table(*levels);
    // The mean of 100 % and 55 % is 77.5 %, shown as 78 %; only level 2 lies below the 60 % line.
    EXPECT_NE(table.find("2 levels, mean win rate 78 %, 1 below 60 %."), std::string::npos) << table;
    EXPECT_NE(table.find("| 1 | 2 | 100 % | 14 | 9.5 | 2.5 |"), std::string::npos) << table;
    // Level 2 was given no move limit, so its cell shows a dash instead of 0.
    EXPECT_NE(table.find("| 2 | 4 | 55 % | – | 3.0 | 1.5 |"), std::string::npos) << table;
    EXPECT_LT(table.find("| 1 |"), table.find("| 2 |"));
}

TEST(LevelReport, ThePlotDrawsThreeSeriesOverEveryLevel) {
    std::vector<LevelFigures> levels;
    for (int l = 1; l <= 200; ++l) {
        LevelFigures f;
        f.level = l;
        f.winRate = 0.6 + 0.002 * l;
        f.meanStars = 2;
        if (l != 50) f.medianMovesLeft = l % 7;  // level 50 was never won: a gap in the moves-left line
        levels.push_back(f);
    }
    const std::string svg = Plot(levels);
    // Searching backwards from position 0 can match only at the very start, so nothing may precede
    // the tag.
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    // One line for win rates, one for stars, and two for moves left: levels 1 to 49 and 51 to 200.
    // The comma count further down relies on one comma per point and none elsewhere in the
    // drawing.
    EXPECT_EQ(Count(svg, "<polyline"), 4) << "win rate, stars and the moves-left line in two pieces";
    EXPECT_EQ(Count(svg, "class=\"rule\""), 1) << "the 60 % line";
    // Every level is a point: 200 win rates, 200 stars, 199 moves-left figures.
    EXPECT_EQ(Count(svg, ","), 599);
    EXPECT_NE(svg.find(">200</text>"), std::string::npos) << "the axis reaches the last level";
}

}  // namespace
}  // namespace levelreport
