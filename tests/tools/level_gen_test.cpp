// The level generator's rules: parameters out of range are refused, the file holds what was asked for
// in the format the game reads, the same seed gives the same level, and the star scores follow the bot's
// winning scores within the level checker's bound.
#include "level_gen.h"
#include <ostream>

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace levelgen {
namespace {

// A level file split for checking: header values as text under their names, and the cell codes row
// by row.
struct Grid {
    std::map<std::string, std::string> keys;
    std::vector<std::vector<int>> rows;
};

Grid Parse(const std::string& text) {
    Grid g;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // The last blank splits name from value, because a name may hold a blank itself: "COLOR
        // LIMIT 4" gives the key "COLOR LIMIT" and the value "4".
        const size_t space = line.rfind(' ');
        // rfind with position 0 tests for a prefix only, so the LIMIT test does not catch a COLOR
        // LIMIT line.
        if (line.rfind("MODE", 0) == 0 || line.rfind("SIZE", 0) == 0 || line.rfind("LIMIT", 0) == 0 ||
            line.rfind("COLOR LIMIT", 0) == 0 || line.rfind("STARS", 0) == 0 ||
            line.rfind("POWERUPS", 0) == 0) {
            g.keys[line.substr(0, space)] = line.substr(space + 1);
            continue;
        }
        std::istringstream row(line);
        std::vector<int> cells;
        // Reading stops at the first thing that is not a number. A blank line becomes an empty
        // row, which the row count and width checks would then show.
        for (int c; row >> c;) cells.push_back(c);
        g.rows.push_back(cells);
    }
    return g;
}

// Both ends of the range are included, so passing the same code twice counts a single kind.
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
    // Pet and shell codes follow the bubble's colour: blue is 1 as a bubble, 9 as a pet (plus 8)
    // and 20 as a shell (plus 19). In the same way bubble codes 4 and 6 lead to 12 and 14, and to
    // 23 and 25, in the list of absent colours below.
    EXPECT_EQ(Count(g, 9, 14), 3) << "pets";
    EXPECT_EQ(Count(g, 20, 25), 2) << "shells";
    EXPECT_EQ(Count(g, 8, 8), 4) << "unbreakables";
    EXPECT_EQ(Count(g, 16, 19), 1) << "power-up bubbles";
    // Four colours are blue, red, yellow and green: no violet or orange bubble, pet or shell.
    for (int code : {4, 6, 12, 14, 23, 25}) EXPECT_EQ(Count(g, code, code), 0) << code;
    // Pets sit on the lower half, where shots reach them.
    for (size_t r = 0; r < 4; ++r)
        for (int c : g.rows[r]) EXPECT_FALSE(c >= 9 && c <= 14) << "a pet on row " << r;
    EXPECT_EQ(g.keys.at("POWERUPS"), "0/0/0/0") << "no lamp unless asked for";
}

TEST(LevelGen, PetsTakeTheirRowsAndTheLampsAreOffered) {
    LevelParams p;
    p.colours = 4;
    p.rows = 8;
    p.pets = 5;
    // Rows count from 0 at the top and both bounds are included, so the five pets share the 22
    // cells of rows 0 and 1 in place of the lower half.
    p.petTop = 0;
    p.petBottom = 1;
    p.lamps = {1, 0, 1, 1};
    // Placement depends on the seed, so several are tried; one alone could keep the pets in their
    // rows by luck.
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        const Grid g = Parse(LevelText(p, seed, {10, 20, 30}));
        EXPECT_EQ(g.keys.at("POWERUPS"), "1/0/1/1");
        EXPECT_EQ(Count(g, 9, 14), 5);
        for (size_t r = 2; r < g.rows.size(); ++r)
            for (int c : g.rows[r])
                EXPECT_FALSE(c >= 9 && c <= 14) << "seed " << seed << ": a pet on row " << r;
    }
}

TEST(LevelGen, ShorterColourRunsMixTheRows) {
    // Neighbours of one colour along the rows: long runs by default, hardly any with no run chance.
    auto sameNeighbours = [](int runChance) {
        LevelParams p;
        p.colours = 5;
        p.rows = 20;
        p.pets = 1;
        p.runChance = runChance;
        const Grid g = Parse(LevelText(p, 3, {10, 20, 30}));
        int same = 0;
        // Pairs are counted within a row only, starting at the second cell: 20 rows of 11 cells
        // give 200 pairs. The seed is the same for each run chance, so the counts differ only
        // through that setting.
        for (const auto& r : g.rows)
            for (size_t c = 1; c < r.size(); ++c) same += r[c] == r[c - 1];
        return same;
    };
    // The counts are compared with each other and not with fixed numbers, so a change in the
    // generator's random sequence need not break the test while the effect of runChance holds.
    EXPECT_GT(sameNeighbours(11), 2 * sameNeighbours(0));
    EXPECT_GT(sameNeighbours(15), sameNeighbours(8));
}

// A hand-made layout: each symbol and the cell code it gives (generated cells checked by range).
struct SymbolCase {
    const char* name;
    char symbol;
    // Lowest and highest code allowed, both included; they are equal for a symbol that stands for
    // one fixed code.
    int low, high;
    // GoogleTest finds this function through the argument's type and prints the case's name in
    // place of the raw bytes of the struct.
    friend void PrintTo(const SymbolCase& c, std::ostream* os) { *os << c.name; }
};

class LayoutSymbols : public ::testing::TestWithParam<SymbolCase> {};

// The symbol under test is the third cell. The blue pet before it meets the rule that a layout
// needs a pet, so CheckParams accepts even a case such as Stone.
TEST_P(LayoutSymbols, EachSymbolPlacesItsKind) {
    const SymbolCase& c = GetParam();
    std::vector<std::string> rows;
    // ParseLayout returns an error or nothing, so false means success. The comment line and the
    // blank line must add no row, which leaves exactly one.
    ASSERT_FALSE(ParseLayout(std::string("; a comment\nb . ") + c.symbol + "\n\n", rows));
    ASSERT_EQ(rows.size(), 1u);
    LevelParams p;
    // Three colours limit only the generated cells. A symbol with a fixed colour is placed as
    // written: 'O' gives code 6, orange, although orange is not among the first three.
    p.colours = 3;
    p.layout = rows;
    ASSERT_FALSE(CheckParams(p));
    const Grid g = Parse(LevelText(p, 7, {10, 20, 30}));
    ASSERT_EQ(g.rows.size(), 1u);
    ASSERT_EQ(g.rows[0].size(), 11u) << "rows are padded to the board's width";
    EXPECT_EQ(g.rows[0][0], 9) << "the blue pet";
    EXPECT_EQ(g.rows[0][1], 0);
    EXPECT_GE(g.rows[0][2], c.low);
    EXPECT_LE(g.rows[0][2], c.high);
    // One layout row plus the ten rows of landing room gives 11.
    EXPECT_EQ(g.keys.at("SIZE"), "11/11");
}

// A range is looser than a set: 1 to 5 spans five codes for three possible colours, and the next
// test checks exact codes. The names become part of the test names, so they must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(LevelGen, LayoutSymbols,
                         ::testing::Values(SymbolCase{"Empty", '.', 0, 0}, SymbolCase{"Blue", 'B', 1, 1},
                                           SymbolCase{"Orange", 'O', 6, 6}, SymbolCase{"RedPet", 'r', 11, 11},
                                           SymbolCase{"AnyColour", '?', 7, 7}, SymbolCase{"Stone", '#', 8, 8},
                                           SymbolCase{"Fire", '1', 16, 16}, SymbolCase{"Triple", '4', 19, 19},
                                           SymbolCase{"RandomShell", 'S', 26, 26},
                                           SymbolCase{"EmptyShell", 'e', 27, 27},
                                           // Generated: blue, red or yellow, the first three colours.
                                           SymbolCase{"Generated", 'x', 1, 5},
                                           SymbolCase{"GeneratedPet", 'p', 9, 13},
                                           SymbolCase{"GeneratedShell", 's', 20, 24}),
                         [](const ::testing::TestParamInfo<SymbolCase>& info) { return info.param.name; });

TEST(LevelGen, GeneratedLayoutCellsUseOnlyTheLevelsColours) {
    std::vector<std::string> rows;
    ASSERT_FALSE(ParseLayout("x x x x x x x x x x x\nx x x p x x x s x x x\n", rows));
    LevelParams p;
    p.colours = 2;  // blue and red
    p.layout = rows;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        const Grid g = Parse(LevelText(p, seed, {10, 20, 30}));
        // With blue and red only, bubbles are 1 or 3, pets 9 or 11 and shells 20 or 22. No cell
        // may be 0, as the layout has no empty symbol.
        for (const auto& r : g.rows)
            for (int c : r) EXPECT_TRUE(c == 1 || c == 3 || c == 9 || c == 11 || c == 20 || c == 22) << c;
    }
    // Two full rows of 11. The pet and the shell count as bubbles too.
    EXPECT_EQ(BubbleCount(p), 22);
}

TEST(LevelGen, BadLayoutsAreRefusedWithTheLine) {
    std::vector<std::string> rows;
    const auto unknown = ParseLayout("x x x\nx Q x\n", rows);
    ASSERT_TRUE(unknown);
    EXPECT_NE(unknown->find("line 2"), std::string::npos) << *unknown;
    // Twelve symbols, one more than the board's width.
    const auto wide = ParseLayout("x x x x x x x x x x x x\n", rows);
    ASSERT_TRUE(wide);
    EXPECT_NE(wide->find("more than 11"), std::string::npos) << *wide;
    EXPECT_TRUE(ParseLayout("; only a comment\n\n", rows)) << "no row";
    EXPECT_TRUE(rows.empty()) << "a refused layout leaves the rows alone";

    LevelParams p;
    ASSERT_FALSE(ParseLayout("x x x\nx # x\n", rows));
    p.layout = rows;
    // This layout parses, since its symbols and width are fine. The missing pet is a rule of
    // CheckParams, so a layout has to get through both checks.
    const auto noPet = CheckParams(p);
    ASSERT_TRUE(noPet);
    EXPECT_NE(noPet->find("pet"), std::string::npos);
}

TEST(LevelGen, TheSameSeedGivesTheSameLevelAndAnotherSeedAnother) {
    LevelParams p;
    // The whole text is compared, and the star scores are the same throughout, so the difference
    // on the next line can come only from the seed.
    EXPECT_EQ(LevelText(p, 9, {10, 20, 30}), LevelText(p, 9, {10, 20, 30}));
    EXPECT_NE(LevelText(p, 9, {10, 20, 30}), LevelText(p, 10, {10, 20, 30}));
}

TEST(LevelGen, ParametersOutOfRangeOrItemsThatDoNotFitAreRefused) {
    // Starts from fresh defaults for each case, so a refusal comes from the change just made and
    // not from an earlier one.
    auto with = [](auto change) {
        LevelParams p;
        change(p);
        return CheckParams(p);
    };
    // The defaults must pass first; otherwise the refusals below would prove nothing about the
    // values they change.
    EXPECT_FALSE(CheckParams(LevelParams{}));
    EXPECT_TRUE(with([](LevelParams& p) { p.colours = 1; }));
    EXPECT_TRUE(with([](LevelParams& p) { p.colours = 7; }));
    EXPECT_TRUE(with([](LevelParams& p) { p.rows = 0; }));
    EXPECT_TRUE(with([](LevelParams& p) { p.rows = 61; }));
    EXPECT_TRUE(with([](LevelParams& p) { p.pets = 0; }));
    EXPECT_TRUE(with([](LevelParams& p) { p.moves = 1000; }));
    EXPECT_TRUE(with([](LevelParams& p) { p.shells = -1; }));
    EXPECT_TRUE(with([](LevelParams& p) { p.runChance = 16; }));
    EXPECT_TRUE(with([](LevelParams& p) { p.lamps[2] = 2; }));
    EXPECT_TRUE(with([](LevelParams& p) { p.petTop = 6; }));  // the grid has rows 0-5
    EXPECT_TRUE(with([](LevelParams& p) {
        p.petTop = 3;
        p.petBottom = 2;
    }));
    EXPECT_TRUE(with([](LevelParams& p) {
        p.pets = 12;
        p.petTop = 0;
        p.petBottom = 0;  // one row holds 11
    }));
    EXPECT_TRUE(with([](LevelParams& p) {
        p.rows = 2;
        p.pets = 12;  // the lower row holds 11
    }));
    EXPECT_TRUE(with([](LevelParams& p) {
        p.rows = 1;
        p.pets = 11;
        p.unbreakables = 3;  // a third of the grid, but the pets have taken every cell
    }));
    // A third of 33 is 11, so 12 is the first count over the limit.
    EXPECT_TRUE(with([](LevelParams& p) {
        p.rows = 3;
        p.unbreakables = 12;  // more than a third of 33 cells
    }));
}

TEST(LevelGen, StarsFollowTheWinningScoresAndTheFirstStaysReachable) {
    // Scores 1000..10000: the 30th percentile is 3700, the 90th 9100.
    std::vector<double> scores;
    for (int s = 1000; s <= 10000; s += 1000) scores.push_back(s);
    // Percentiles are interpolated between sorted scores. For the 30th the position is 0.3 * 9 =
    // 2.7, so 3000 + 0.7 * 1000 = 3700; for the 90th it is 8.1, so 9000 + 0.1 * 1000 = 9100. The
    // bound of 100000 is too high to matter here.
    const auto stars = StarsFromWinningScores(scores, 100000);
    ASSERT_TRUE(stars);
    EXPECT_EQ(stars->one, 3700);
    EXPECT_EQ(stars->three, 9100);
    // The second star lies midway between the others: (3700 + 9100) / 2 = 6400.
    EXPECT_EQ(stars->two, 6400);

    // A first star above what the grid can pay is brought down to the checker's bound.
    const auto capped = StarsFromWinningScores(scores, 2345);
    ASSERT_TRUE(capped);
    // The bound of 2345 is rounded down to a multiple of ten; rounding up to 2350 would put the
    // star above what the grid can pay.
    EXPECT_EQ(capped->one, 2340);
    EXPECT_LT(capped->one, capped->two);
    EXPECT_LT(capped->two, capped->three);

    // Equal scores still give rising stars.
    const auto flat = StarsFromWinningScores({500, 500, 500}, 100000);
    ASSERT_TRUE(flat);
    // Any percentile of these scores is 500, so the strict order has to come from spacing the
    // stars apart.
    EXPECT_LT(flat->one, flat->two);
    EXPECT_LT(flat->two, flat->three);

    EXPECT_FALSE(StarsFromWinningScores({}, 1000)) << "no win, no stars";
    // NaN compares false with everything, which would upset sorting and slip past simple range
    // tests, so it is refused outright.
    EXPECT_FALSE(StarsFromWinningScores({std::numeric_limits<double>::quiet_NaN()}, 1000));
    EXPECT_FALSE(StarsFromWinningScores({500}, 5)) << "a bound below the lowest star";
    // Here the bound works out as 33 * 30.
    EXPECT_EQ(FirstStarBound(33), 990);
}

TEST(LevelGen, TheMoveLimitLetsTheWantedShareOfRunsWin) {
    // Ten runs, eight won with these moves: 80 % win within 14 moves, 50 % within 9.
    const std::vector<int> moves = {14, 6, 9, 12, 7, 9, 11, 8};
    // Sorted, the moves are 6, 7, 8, 9, 9, 11, 12, 14. The share is taken of all ten runs, lost
    // ones included: 0.8 needs the 8th win, at 14 moves, and 0.5 the 5th, at 9.
    EXPECT_EQ(MovesForWinRate(moves, 10, 0.8), 14);
    EXPECT_EQ(MovesForWinRate(moves, 10, 0.5), 9);
    EXPECT_EQ(MovesForWinRate(moves, 10, 0.1), 6);
    // A share of 0 asks for no wins, which is raised to one, so the quickest win decides.
    EXPECT_EQ(MovesForWinRate(moves, 10, 0.0), 6) << "at least one run is to win";
    // 0.9 of ten runs needs a ninth win, and the list holds eight.
    EXPECT_FALSE(MovesForWinRate(moves, 10, 0.9)) << "only eight runs were won";
    // With no runs there is no win to take a move count from, so the result is empty and not zero.
    EXPECT_FALSE(MovesForWinRate({}, 0, 0.5));
    EXPECT_FALSE(MovesForWinRate(moves, 10, std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace
}  // namespace levelgen
