// The level generator's rules: parameters out of range are refused, the file holds what was asked for
// in the format the game reads, the same seed gives the same level, and the star scores follow the bot's
// winning scores within the level checker's bound.
#include "level_gen.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace levelgen {
namespace {

struct Grid {
    std::map<std::string, std::string> keys;
    std::vector<std::vector<int>> rows;
};

Grid Parse(const std::string& text) {
    Grid g;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const size_t space = line.rfind(' ');
        if (line.rfind("MODE", 0) == 0 || line.rfind("SIZE", 0) == 0 || line.rfind("LIMIT", 0) == 0 ||
            line.rfind("COLOR LIMIT", 0) == 0 || line.rfind("STARS", 0) == 0 ||
            line.rfind("POWERUPS", 0) == 0) {
            g.keys[line.substr(0, space)] = line.substr(space + 1);
            continue;
        }
        std::istringstream row(line);
        std::vector<int> cells;
        for (int c; row >> c;) cells.push_back(c);
        g.rows.push_back(cells);
    }
    return g;
}

int Count(const Grid& g, int low, int high) {
    int n = 0;
    for (const auto& r : g.rows)
        for (int c : r) n += c >= low && c <= high;
    return n;
}

TEST(LevelGen, TheFileHoldsWhatWasAskedForInTheGamesFormat) {
    LevelParams p;
    p.colours = 4;
    p.rows = 8;
    p.pets = 3;
    p.shells = 2;
    p.unbreakables = 4;
    p.powerups = 1;
    p.moves = 27;
    const Grid g = Parse(LevelText(p, 5, {100, 200, 300}));
    EXPECT_EQ(g.keys.at("MODE"), "2");
    EXPECT_EQ(g.keys.at("SIZE"), "11/18") << "ten rows of landing room below the grid";
    EXPECT_EQ(g.keys.at("LIMIT"), "0/27");
    EXPECT_EQ(g.keys.at("COLOR LIMIT"), "4");
    EXPECT_EQ(g.keys.at("STARS"), "100/200/300");
    ASSERT_EQ(g.rows.size(), 8u);
    for (const auto& r : g.rows) EXPECT_EQ(r.size(), 11u);
    EXPECT_EQ(Count(g, 9, 14), 3) << "pets";
    EXPECT_EQ(Count(g, 20, 25), 2) << "shells";
    EXPECT_EQ(Count(g, 8, 8), 4) << "unbreakables";
    EXPECT_EQ(Count(g, 16, 19), 1) << "power-up bubbles";
    // Four colours are blue, red, yellow and green: no violet or orange bubble, pet or shell.
    for (int code : {4, 6, 12, 14, 23, 25}) EXPECT_EQ(Count(g, code, code), 0) << code;
    // Pets sit on the lower half, where shots reach them.
    for (size_t r = 0; r < 4; ++r)
        for (int c : g.rows[r]) EXPECT_FALSE(c >= 9 && c <= 14) << "a pet on row " << r;
}

TEST(LevelGen, TheSameSeedGivesTheSameLevelAndAnotherSeedAnother) {
    LevelParams p;
    EXPECT_EQ(LevelText(p, 9, {10, 20, 30}), LevelText(p, 9, {10, 20, 30}));
    EXPECT_NE(LevelText(p, 9, {10, 20, 30}), LevelText(p, 10, {10, 20, 30}));
}

TEST(LevelGen, ParametersOutOfRangeOrItemsThatDoNotFitAreRefused) {
    auto with = [](auto change) {
        LevelParams p;
        change(p);
        return CheckParams(p);
    };
    EXPECT_FALSE(CheckParams(LevelParams{}));
    EXPECT_TRUE(with([](LevelParams& p) { p.colours = 1; }));
    EXPECT_TRUE(with([](LevelParams& p) { p.colours = 7; }));
    EXPECT_TRUE(with([](LevelParams& p) { p.rows = 0; }));
    EXPECT_TRUE(with([](LevelParams& p) { p.rows = 61; }));
    EXPECT_TRUE(with([](LevelParams& p) { p.pets = 0; }));
    EXPECT_TRUE(with([](LevelParams& p) { p.moves = 1000; }));
    EXPECT_TRUE(with([](LevelParams& p) { p.shells = -1; }));
    EXPECT_TRUE(with([](LevelParams& p) {
        p.rows = 2;
        p.pets = 12;  // the lower row holds 11
    }));
    EXPECT_TRUE(with([](LevelParams& p) {
        p.rows = 1;
        p.pets = 11;
        p.unbreakables = 3;  // a third of the grid, but the pets have taken every cell
    }));
    EXPECT_TRUE(with([](LevelParams& p) {
        p.rows = 3;
        p.unbreakables = 12;  // more than a third of 33 cells
    }));
}

TEST(LevelGen, StarsFollowTheWinningScoresAndTheFirstStaysReachable) {
    // Scores 1000..10000: the 30th percentile is 3700, the 90th 9100.
    std::vector<double> scores;
    for (int s = 1000; s <= 10000; s += 1000) scores.push_back(s);
    const auto stars = StarsFromWinningScores(scores, 100000);
    ASSERT_TRUE(stars);
    EXPECT_EQ(stars->one, 3700);
    EXPECT_EQ(stars->three, 9100);
    EXPECT_EQ(stars->two, 6400);

    // A first star above what the grid can pay is brought down to the checker's bound.
    const auto capped = StarsFromWinningScores(scores, 2345);
    ASSERT_TRUE(capped);
    EXPECT_EQ(capped->one, 2340);
    EXPECT_LT(capped->one, capped->two);
    EXPECT_LT(capped->two, capped->three);

    // Equal scores still give rising stars.
    const auto flat = StarsFromWinningScores({500, 500, 500}, 100000);
    ASSERT_TRUE(flat);
    EXPECT_LT(flat->one, flat->two);
    EXPECT_LT(flat->two, flat->three);

    EXPECT_FALSE(StarsFromWinningScores({}, 1000)) << "no win, no stars";
    EXPECT_FALSE(StarsFromWinningScores({std::numeric_limits<double>::quiet_NaN()}, 1000));
    EXPECT_FALSE(StarsFromWinningScores({500}, 5)) << "a bound below the lowest star";
    EXPECT_EQ(FirstStarBound(33), 990);
}

}  // namespace
}  // namespace levelgen
