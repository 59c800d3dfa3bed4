#pragma once
// The difficulty report's own rules: the bot's figures per level read from `pomelia-sim bot --json`,
// and the two things written from them, a Markdown table and an SVG plot of win rate, moves left and
// stars per level. No game state.

#include <optional>
#include <string>
#include <vector>

namespace levelreport {

// One level's figures: the bot's win rate (0-1), the median moves left of its won runs (none when it won
// none), its mean stars (0-3), and the level file's move limit and star scores (0 when unknown).
struct LevelFigures {
    int level = 0;
    int runs = 0;
    double winRate = 0;
    std::optional<double> medianMovesLeft;
    double meanStars = 0;
    int moves = 0;
    int star1 = 0, star3 = 0;
};

// Reads the figures of `pomelia-sim bot --json` (one level's object or an array of them). Each level's
// numbers are checked to be finite and in range; on a bad file returns nothing and says why in `error`.
std::optional<std::vector<LevelFigures>> ParseFigures(const std::string& json, std::string& error);

// Fills `moves`, `star1` and `star3` of `f` from the text of its level file ("LIMIT" and "STARS" lines);
// false when the text has no readable such lines (the figures stay as they were).
bool ReadLevelFile(const std::string& text, LevelFigures& f);

// The Markdown table, one row per level in level order, with a line of totals above it.
std::string Table(const std::vector<LevelFigures>& levels);

// The SVG plot: three panels sharing the level axis, the win rate with the 60 % line every level must
// stay above, the median moves left, and the mean stars.
std::string Plot(const std::vector<LevelFigures>& levels);

}  // namespace levelreport
