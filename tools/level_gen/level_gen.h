#pragma once
// The level generator's own rules: difficulty parameters, hand-made layouts, the level file they make,
// and star scores taken from the bot's winning scores. No game state: the tool measures what it writes
// with pomelia-sim.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace levelgen {

// What makes a level hard: how many colours, grid rows and moves, how many of each item kind, and how
// high the pets hang (a pet near the ceiling must be burst; one low in the field drops with its group).
struct LevelParams {
    int colours = 3;  // 2-6 bubble colours
    int rows = 6;     // 1-60 grid rows (the level file's SIZE gives ten more for landing room)
    int pets = 2;     // 1-11 pets
    // The grid rows pets take, from `petTop` (0 = the ceiling row) to `petBottom`; -1: from the middle
    // row to the last.
    int petTop = -1;
    int petBottom = -1;
    int shells = 0;        // shells that open into a bubble of a level colour
    int unbreakables = 0;  // unbreakable bubbles
    int powerups = 0;      // power-up bubbles (fire, grow, water, triple)
    int moves = 25;        // 1-999
    // How often a generated bubble continues its left neighbour's colour, in 16ths (0-15): long runs
    // make big groups, so a lower value makes a harder level.
    int runChance = 11;
    // The launcher's power-up lamps offered (fire, grow, water, triple): the level file's POWERUPS line.
    std::array<int, 4> lamps{0, 0, 0, 0};
    // A hand-made grid (see ParseLayout): when set it replaces rows, pets and the item counts, and only
    // its "x", "p" and "s" cells take generated colours.
    std::vector<std::string> layout;
};

struct Stars {
    int one = 0, two = 0, three = 0;
};

// Reads a hand-made layout: one grid row a line, top row first, at most 11 symbols a row (spaces
// between symbols are ignored, lines starting with ";" are comments, blank lines are dropped):
//   .  empty                      x  a generated colour (colour runs, as generated levels have)
//   B G R V Y O  blue, green, red, violet, yellow, orange bubbles
//   b g r v y o  pets of those colours      p  a pet of a generated colour
//   ?  a bubble of any level colour        #  an unbreakable bubble
//   s  a shell of a generated colour       S  a shell of any level colour    e  an empty shell
//   1 2 3 4  fire, grow, water and triple power-up bubbles
// On success fills `rows` and returns nothing; otherwise a sentence naming the bad line.
std::optional<std::string> ParseLayout(const std::string& text, std::vector<std::string>& rows);

// Every field is in its range and the items fit on the grid; otherwise a sentence saying which is not.
std::optional<std::string> CheckParams(const LevelParams& p);

// The level file for `p`: colour runs along each row (so groups form), pets, shells, unbreakables and
// power-up bubbles spread by `seed` over the grid, pets on their rows. With a layout its fixed
// cells are kept and its generated ones coloured by `seed`. `p` must pass CheckParams.
std::string LevelText(const LevelParams& p, uint64_t seed, const Stars& stars);

// Points for bursting every bubble of a grid of `bubbles` once in groups of three: the first star must not
// need more (the level checker's bound).
int FirstStarBound(int bubbles);

// The number of bubbles `LevelText` puts on the grid for `p` (pets and items included).
int BubbleCount(const LevelParams& p);

// Star scores from the bot's winning scores: the first at their 30th percentile, the third at their 90th,
// the second between; rounded to tens, strictly rising and the first at most `firstBound`. Nullopt for no
// scores or a bound below 10.
std::optional<Stars> StarsFromWinningScores(const std::vector<double>& scores, int firstBound);

// The move limit at which `wanted` (0-1) of the runs measured with ample moves would have won: the
// smallest limit that at least that share of `winningMoves` (moves used by each won run) fits in, out of
// `runs` runs. Nullopt when fewer runs were won than that share needs.
std::optional<int> MovesForWinRate(std::vector<int> winningMoves, int runs, double wanted);

}  // namespace levelgen
