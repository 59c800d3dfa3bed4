/*
 * Turns a list of bot runs into figures and writes them as JSON or as text. Both reports pass
 * their runs through Summarise, so their totals agree, and Summarise takes its medians and
 * percentiles from Percentile. A figure with no runs behind it stays an empty optional until
 * output, where JSON shows null and text shows a dash. Percentile lists are matched to
 * kSummaryPercentiles by position alone.
 */
#include "app/bot_stats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace pomelia {

// Takes its own copy because it sorts. The finite check is needed for NaN, which would pass both
// range comparisons. For 10, 20, 40, 80 and p = 50, pos is 1.5, so the result lies halfway between
// 20 and 40: 30.
std::optional<double> Percentile(std::vector<double> values, double p) {
    if (values.empty() || !std::isfinite(p) || p < 0 || p > 100) return std::nullopt;
    std::sort(values.begin(), values.end());
    const double pos = p / 100 * static_cast<double>(values.size() - 1);
    const size_t low = static_cast<size_t>(std::floor(pos));
    // At p = 100 low is already the last index, so high is held there too.
    const size_t high = std::min(low + 1, values.size() - 1);
    const double frac = pos - static_cast<double>(low);
    return values[low] + (values[high] - values[low]) * frac;
}

BotSummary Summarise(const std::vector<BotRunResult>& runs) {
    BotSummary s;
    s.runs = static_cast<int>(runs.size());
    std::vector<double> scores, winScores, movesLeft, moves;
    double stars = 0, pets = 0;
    for (const BotRunResult& r : runs) {
        scores.push_back(r.score);
        moves.push_back(r.moves);
        stars += r.stars;
        pets += r.pets;
        // Lost runs still count towards scores, moves, stars and pets; only the win figures below
        // leave them out.
        if (!r.won) continue;
        ++s.wins;
        winScores.push_back(r.score);
        movesLeft.push_back(r.movesLeft);
    }
    // With no runs the rate and means keep their zero defaults instead of dividing by zero.
    if (s.runs > 0) {
        s.winRate = static_cast<double>(s.wins) / s.runs;
        s.meanStars = stars / s.runs;
        s.meanPets = pets / s.runs;
    }
    s.medianMovesLeft = Percentile(movesLeft, 50);
    s.medianMoves = Percentile(moves, 50);
    for (double p : kSummaryPercentiles) {
        s.scorePercentiles.push_back(Percentile(scores, p));
        s.winScorePercentiles.push_back(Percentile(winScores, p));
    }
    return s;
}

namespace {

nlohmann::json OrNull(const std::optional<double>& v) {
    return v ? nlohmann::json(*v) : nlohmann::json();
}

// Needs no more values than kSummaryPercentiles has entries. The key drops any fraction, so two
// percentiles sharing a whole part would overwrite each other.
nlohmann::json PercentileJson(const std::vector<std::optional<double>>& values) {
    nlohmann::json j = nlohmann::json::object();
    for (size_t i = 0; i < values.size(); ++i)
        j[fmt::format("p{}", static_cast<int>(kSummaryPercentiles[i]))] = OrNull(values[i]);
    return j;
}

std::string Figure(const std::optional<double>& v) {
    return v ? fmt::format("{:.1f}", *v) : "-";
}

}  // namespace

std::string BotReportJson(int level, const std::string& file, unsigned long long seed,
                          const std::vector<BotRunResult>& runs) {
    nlohmann::json j;
    j["level"] = level;
    if (!file.empty()) j["file"] = file;
    j["seed"] = seed;
    nlohmann::json list = nlohmann::json::array();
    for (const BotRunResult& r : runs)
        list.push_back({{"won", r.won},
                        {"moves", r.moves},
                        {"movesLeft", r.movesLeft},
                        {"score", r.score},
                        {"goalScore", r.goalScore},
                        {"stars", r.stars},
                        {"pets", r.pets},
                        {"seconds", std::round(r.seconds * 100) / 100},
                        {"swaps", r.swaps},
                        {"end", r.end}});
    j["runs"] = list;
    const BotSummary s = Summarise(runs);
    j["winRate"] = s.winRate;
    j["wins"] = s.wins;
    j["medianMovesLeft"] = OrNull(s.medianMovesLeft);
    j["medianMoves"] = OrNull(s.medianMoves);
    j["meanStars"] = s.meanStars;
    j["meanPets"] = s.meanPets;
    j["scorePercentiles"] = PercentileJson(s.scorePercentiles);
    j["winScorePercentiles"] = PercentileJson(s.winScorePercentiles);
    return j.dump(2) + "\n";
}

std::string BotReportText(int level, unsigned long long seed, const std::vector<BotRunResult>& runs) {
    std::string out;
    for (size_t i = 0; i < runs.size(); ++i) {
        const BotRunResult& r = runs[i];
        // Run i is reported with seed + i, so `runs` must be in seed order: with seed 7 the third
        // line shows seed 9.
        out += fmt::format(
            "level {} run {} (seed {}): {}, {} moves used, score {}, {} stars, {} pets, {:.1f} s\n", level,
            i + 1, seed + i, r.won ? "won" : "lost", r.moves, r.score, r.stars, r.pets, r.seconds);
    }
    const BotSummary s = Summarise(runs);
    // Indices 0, 1, 2 and 4 are p10, p30, p50 and p90; p70 at index 3 is left out. Reordering
    // kSummaryPercentiles would mislabel these.
    out += fmt::format(
        "level {}: won {} of {} ({:.0f} %), median moves left {}, score p10/p30/p50/p90 {}/{}/{}/{}\n", level,
        s.wins, s.runs, s.winRate * 100, Figure(s.medianMovesLeft), Figure(s.scorePercentiles[0]),
        Figure(s.scorePercentiles[1]), Figure(s.scorePercentiles[2]), Figure(s.scorePercentiles[4]));
    return out;
}

}  // namespace pomelia
