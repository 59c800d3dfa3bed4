#pragma once
// The bot's figures: what one run of a level did, and the summary of many runs (win rate, median moves
// left, score percentiles), as `pomelia-sim bot --runs` prints and writes them.

#include <optional>
#include <string>
#include <vector>

namespace pomelia {

// The end of a run whose level did not load.
inline constexpr const char* kBotLoadFailed = "LoadFailed";

// What one bot run of a level did.
struct BotRunResult {
    bool won = false;
    int moves = 0;      // moves used (launches)
    int movesLeft = 0;  // moves left when the run ended
    int goalScore = 0;  // the score in the last frame of play, before a win sequence adds to it
    int score = 0;
    int stars = 0;
    int pets = 0;        // pets freed
    double seconds = 0;  // game seconds from the level's start to its end
    int swaps = 0;
    std::string end;  // the state the run ended in
};

// The p-th percentile (0-100) of `values` by linear interpolation between the closest ranks (the median
// is the 50th); nullopt for no values or p outside 0-100.
std::optional<double> Percentile(std::vector<double> values, double p);

// The percentiles every summary reports.
inline constexpr double kSummaryPercentiles[] = {10, 30, 50, 70, 90};

struct BotSummary {
    int runs = 0;
    int wins = 0;
    double winRate = 0;                                      // wins / runs; 0 for no runs
    std::optional<double> medianMovesLeft;                   // over the runs won
    std::optional<double> medianMoves;                       // over every run
    std::vector<std::optional<double>> scorePercentiles;     // over every run, at kSummaryPercentiles
    std::vector<std::optional<double>> winScorePercentiles;  // over the runs won
    double meanStars = 0;
    double meanPets = 0;
};

BotSummary Summarise(const std::vector<BotRunResult>& runs);

// {"level": N, "runs": [{"won": …, "moves": …, "score": …, "stars": …, "pets": …, "seconds": …}, …],
//  "winRate": …, …} as text.
// `file` (the level file measured, empty for a packaged level) is written as "file" when set.
std::string BotReportJson(int level, const std::string& file, unsigned long long seed,
                          const std::vector<BotRunResult>& runs);

// One line per run and the summary, for people.
std::string BotReportText(int level, unsigned long long seed, const std::vector<BotRunResult>& runs);

}  // namespace pomelia
