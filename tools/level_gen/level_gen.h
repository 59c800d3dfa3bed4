#pragma once
// The level generator's own rules: difficulty parameters, the level file they make, and star scores taken
// from the bot's winning scores. No game state: the tool measures what it writes with pomelia-sim.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace levelgen {

// What makes a level hard: how many colours, grid rows and moves, and how many of each item kind.
struct LevelParams {
    int colours = 3;       // 2-6 bubble colours
    int rows = 6;          // 1-60 grid rows (the level file's SIZE gives ten more for landing room)
    int pets = 2;          // 1-11 pets, on the lower rows
    int shells = 0;        // shells that open into a bubble of a level colour
    int unbreakables = 0;  // unbreakable bubbles
    int powerups = 0;      // power-up bubbles (fire, grow, water, triple)
    int moves = 25;        // 1-999
};

struct Stars {
    int one = 0, two = 0, three = 0;
};

// Every field is in its range and the items fit on the grid; otherwise a sentence saying which is not.
std::optional<std::string> CheckParams(const LevelParams& p);

// The level file for `p`: colour runs along each row (so groups form), pets, shells, unbreakables and
// power-up bubbles spread by `seed` over the grid, pets below the middle. `p` must pass CheckParams.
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

}  // namespace levelgen
