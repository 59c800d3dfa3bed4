// The bot's summary maths: percentiles by linear interpolation between ranks, the median of the runs won,
// the win rate, and the JSON the summary is written as.
#include "app/bot_stats.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace pomelia {
namespace {

struct PercentileCase {
    // Also becomes the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    std::vector<double> values;
    double p;
    // Empty means Percentile must refuse the input, either for lack of values or for a percentile
    // outside 0 to 100.
    std::optional<double> expected;
};

// Test listings show the case's name, not its bytes.
void PrintTo(const PercentileCase& c, std::ostream* os) {
    *os << c.name;
}

class PercentileTable : public ::testing::TestWithParam<PercentileCase> {};

TEST_P(PercentileTable, InterpolatesBetweenTheClosestRanks) {
    const PercentileCase& c = GetParam();
    const std::optional<double> got = Percentile(c.values, c.p);
    // Checked first and fatally, so the dereference of expected below is reached only when both
    // sides hold a value.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
        // Interpolated values carry rounding error, so they are compared with a small tolerance.
        EXPECT_NEAR(*got, *c.expected, 1e-9);
    }
}

// The rank is p / 100 * (count - 1), counted from 0 in sorted order. For the 90th of five values
// it is 3.6, so the result lies 0.6 of the way from 4000 to 5000, which is 4600. For the 30th of
// eleven it is exactly 3, so nothing is interpolated. Several lists are unsorted on purpose,
// because Percentile has to order them itself.
INSTANTIATE_TEST_SUITE_P(
    Percentiles, PercentileTable,
    ::testing::Values(
        PercentileCase{"NoValues", {}, 50, std::nullopt},
        PercentileCase{"OneValueIsEveryPercentile", {7}, 90, 7},
        PercentileCase{"MedianOfAnOddCount", {5, 1, 3}, 50, 3},
        PercentileCase{"MedianOfAnEvenCountIsTheMiddlePair", {4, 1, 3, 2}, 50, 2.5},
        PercentileCase{"ZeroIsTheLowest", {9, 2, 5}, 0, 2},
        PercentileCase{"HundredIsTheHighest", {9, 2, 5}, 100, 9},
        PercentileCase{"ThirtiethOfElevenIsTheFourth", {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 30, 30},
        PercentileCase{"NinetiethOfFiveInterpolates", {1000, 2000, 3000, 4000, 5000}, 90, 4600},
        PercentileCase{"TiesStayPut", {3, 3, 3, 3}, 70, 3},
        PercentileCase{"BelowZeroIsRefused", {1, 2}, -1, std::nullopt},
        PercentileCase{"AboveHundredIsRefused", {1, 2}, 101, std::nullopt},
        PercentileCase{"NaNIsRefused", {1, 2}, std::numeric_limits<double>::quiet_NaN(), std::nullopt}),
    [](const ::testing::TestParamInfo<PercentileCase>& info) { return info.param.name; });

// The end name follows from won, so a made run cannot contradict itself. The seconds field is left
// alone; a test that needs it sets it afterwards.
BotRunResult MakeRun(bool won, int moves, int movesLeft, int score, int stars = 1, int pets = 0) {
    BotRunResult r;
    r.won = won;
    r.moves = moves;
    r.movesLeft = movesLeft;
    r.score = score;
    r.stars = stars;
    r.pets = pets;
    r.end = won ? "WinMenu" : "PreFailed";
    return r;
}

TEST(BotSummary, MovesLeftAndWinningScoresCountOnlyTheRunsWon) {
    // A lost run ends with no moves left and a low score: it must not pull the winners' figures down.
    const std::vector<BotRunResult> runs = {
        MakeRun(true, 10, 14, 5000, 2, 3), MakeRun(false, 24, 0, 800, 0, 1),
        MakeRun(true, 12, 12, 6000, 3, 3), MakeRun(true, 16, 8, 4000, 1, 3)};
    const BotSummary s = Summarise(runs);
    EXPECT_EQ(s.runs, 4);
    EXPECT_EQ(s.wins, 3);
    EXPECT_DOUBLE_EQ(s.winRate, 0.75);
    ASSERT_TRUE(s.medianMovesLeft);
    // The winners had 14, 12 and 8 moves left, so the middle is 12. Counting the lost run's 0
    // would give 10.
    EXPECT_DOUBLE_EQ(*s.medianMovesLeft, 12);
    ASSERT_TRUE(s.medianMoves);
    // Unlike the moves left, the moves used cover all four runs: 10, 12, 16 and 24 give (12 + 16)
    // / 2 = 14. The winners alone would give 12.
    EXPECT_DOUBLE_EQ(*s.medianMoves, 14);
    // Fatal, because the next checks index these lists by position, and position 2 is the median.
    ASSERT_EQ(s.winScorePercentiles.size(), std::size(kSummaryPercentiles));
    EXPECT_DOUBLE_EQ(*s.winScorePercentiles[2], 5000);                   // p50 of 4000, 5000, 6000
    EXPECT_DOUBLE_EQ(*s.scorePercentiles[0], 800 + 0.3 * (4000 - 800));  // p10 of all four
    // Both means include the lost run: stars (2 + 0 + 3 + 1) / 4 and pets (3 + 1 + 3 + 3) / 4.
    EXPECT_DOUBLE_EQ(s.meanStars, 1.5);
    EXPECT_DOUBLE_EQ(s.meanPets, 2.5);
}

TEST(BotSummary, NoRunsWonLeavesTheWinnersFiguresEmpty) {
    const BotSummary s = Summarise({MakeRun(false, 20, 0, 100), MakeRun(false, 20, 0, 300)});
    EXPECT_EQ(s.wins, 0);
    EXPECT_DOUBLE_EQ(s.winRate, 0);
    EXPECT_FALSE(s.medianMovesLeft);
    for (const auto& p : s.winScorePercentiles) EXPECT_FALSE(p);
    // Scores over all runs still exist without a win; the median of 100 and 300 is 200.
    EXPECT_DOUBLE_EQ(*s.scorePercentiles[2], 200);
}

// Rates and means fall back to 0 for an empty list, while a median has no sensible value and stays
// empty.
TEST(BotSummary, NoRunsAtAllIsAZeroWinRateNotADivisionByZero) {
    const BotSummary s = Summarise({});
    EXPECT_EQ(s.runs, 0);
    EXPECT_DOUBLE_EQ(s.winRate, 0);
    EXPECT_DOUBLE_EQ(s.meanStars, 0);
    EXPECT_FALSE(s.medianMoves);
}

TEST(BotReport, JsonHoldsEveryRunAndTheSummaryWithNullsForMissingFigures) {
    BotRunResult lost = MakeRun(false, 30, 0, 1234, 0, 2);
    lost.seconds = 61.234;
    const nlohmann::json j =
        nlohmann::json::parse(BotReportJson(7, "", 5, {MakeRun(true, 17, 3, 5230, 2, 3), lost}));
    EXPECT_EQ(j["level"], 7);
    EXPECT_EQ(j["seed"], 5);
    EXPECT_FALSE(j.contains("file"));
    ASSERT_EQ(j["runs"].size(), 2u);
    EXPECT_EQ(j["runs"][0]["won"], true);
    EXPECT_EQ(j["runs"][0]["moves"], 17);
    EXPECT_EQ(j["runs"][0]["score"], 5230);
    EXPECT_EQ(j["runs"][0]["stars"], 2);
    EXPECT_EQ(j["runs"][0]["pets"], 3);
    // The report rounds seconds to two decimals, so 61.234 is written as 61.23.
    EXPECT_DOUBLE_EQ(j["runs"][1]["seconds"].get<double>(), 61.23);
    EXPECT_DOUBLE_EQ(j["winRate"].get<double>(), 0.5);
    EXPECT_EQ(j["medianMovesLeft"], 3.0);
    // With a single win, each percentile of the winning scores is that win's score.
    EXPECT_DOUBLE_EQ(j["winScorePercentiles"]["p30"].get<double>(), 5230);
    EXPECT_TRUE(j["scorePercentiles"].contains("p90"));

    const nlohmann::json none = nlohmann::json::parse(BotReportJson(7, "/x/level.txt", 5, {lost}));
    EXPECT_EQ(none["file"], "/x/level.txt");
    // The key is present with a null value rather than left out, so a reader finds the same fields
    // whether or not a run was won.
    EXPECT_TRUE(none["medianMovesLeft"].is_null());
    EXPECT_TRUE(none["winScorePercentiles"]["p90"].is_null());
}

}  // namespace
}  // namespace pomelia
