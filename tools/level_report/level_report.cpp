/*
 * Turns the bot's JSON into a list of per-level figures and renders that list as Markdown and SVG
 * text. ParseFigures comes first: it validates the entries and leaves them sorted by level with no
 * duplicates, an order the plot depends on. ReadLevelFile can then add the move limit and star
 * scores to single entries, and Table shows a dash for those left at zero. Plot draws from the
 * bot's figures alone, through one shared panel routine. No state is kept between calls, and bad
 * input is reported through return values and the error string.
 */
#include "level_report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

namespace levelreport {
namespace {

// The line every shipped level's win rate stays on or above.
constexpr double kMinWinRate = 0.6;
// The error text in ReadLevel spells this bound out, so the two change together.
constexpr int kMaxLevel = 100000;

// Plot geometry, pixels.
constexpr double kWidth = 1000, kLeft = 60, kRight = 20, kTop = 30;
// Each panel takes 190 pixels with its gap, so the three tops lie at 30, 220 and 410.
constexpr double kPanelHeight = 150, kPanelGap = 40;

// Both bounds are inclusive, and `out` is written only on success, so a caller's default survives
// a failure.
bool ReadNumber(const nlohmann::json& j, const char* key, double low, double high, double& out) {
    if (!j.contains(key) || !j[key].is_number()) return false;
    const double v = j[key].get<double>();
    // Both comparisons are false for a NaN, so finiteness needs its own test.
    if (!std::isfinite(v) || v < low || v > high) return false;
    out = v;
    return true;
}

std::optional<LevelFigures> ReadLevel(const nlohmann::json& j, std::string& error) {
    LevelFigures f;
    double level = 0, rate = 0, stars = 0;
    // The range is checked before the cast to int below. A whole number written as 3.0 passes, 3.5
    // does not.
    if (!j.is_object() || !ReadNumber(j, "level", 1, kMaxLevel, level) || level != std::floor(level)) {
        error = "a level without a level number from 1 to 100000";
        return std::nullopt;
    }
    f.level = static_cast<int>(level);
    const std::string where = "level " + std::to_string(f.level) + ": ";
    if (!ReadNumber(j, "winRate", 0, 1, rate)) {
        error = where + "no win rate from 0 to 1";
        return std::nullopt;
    }
    f.winRate = rate;
    // The count is the length of the array; a missing or differently typed "runs" leaves 0 and is
    // no error.
    if (j.contains("runs") && j["runs"].is_array()) f.runs = static_cast<int>(j["runs"].size());
    // Missing or null keeps the default of 0, but a value of the wrong type or range rejects the
    // level.
    if (j.contains("meanStars") && !j["meanStars"].is_null()) {
        if (!ReadNumber(j, "meanStars", 0, 3, stars)) {
            error = where + "mean stars outside 0 to 3";
            return std::nullopt;
        }
        f.meanStars = stars;
    }
    // Missing or null stays nullopt, which becomes a dash in the table and a gap in the plot.
    if (j.contains("medianMovesLeft") && !j["medianMovesLeft"].is_null()) {
        double left = 0;
        if (!ReadNumber(j, "medianMovesLeft", 0, 999, left)) {
            error = where + "median moves left outside 0 to 999";
            return std::nullopt;
        }
        f.medianMovesLeft = left;
    }
    return f;
}

std::string Number(double v, int decimals) {
    return fmt::format("{:.{}f}", v, decimals);
}

// The x of level `level` on the plot.
double X(int level, int first, int last) {
    // The minimum of 1 avoids dividing by zero when there is a single level, which then sits at
    // the left edge. For levels 1 to 101, level 51 lands at 60 + 920 * 50 / 100 = 520.
    const double span = std::max(1, last - first);
    return kLeft + (kWidth - kLeft - kRight) * (level - first) / span;
}

// One panel: a frame, horizontal grid lines with labels, the title, and a polyline of `values`
// (nullopt values leave gaps) scaled from `low` to `high`.
void Panel(std::string& svg, int index, const std::string& title, double low, double high,
           const std::vector<double>& ticks, const std::vector<LevelFigures>& levels,
           const std::vector<std::optional<double>>& values, const char* colour, std::optional<double> rule) {
    const double top = kTop + index * (kPanelHeight + kPanelGap);
    const double bottom = top + kPanelHeight;
    // SVG's y grows downwards, so values are subtracted from the bottom: in the first panel a rate
    // of 0.6 gives 180 - 0.6 * 150 = 90. `high` must differ from `low`.
    auto y = [&](double v) { return bottom - (v - low) / (high - low) * kPanelHeight; };
    // Needs a non-empty list sorted by level; `values` must run parallel to it.
    const int first = levels.front().level, last = levels.back().level;
    svg += fmt::format(R"(<text x="{}" y="{}" class="title">{}</text>)"
                       "\n",
                       kLeft, top - 8, title);
    svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" class="frame"/>)"
                       "\n",
                       kLeft, top, kWidth - kLeft - kRight, kPanelHeight);
    for (double t : ticks) {
        svg += fmt::format(R"(<line x1="{}" y1="{:.1f}" x2="{}" y2="{:.1f}" class="grid"/>)"
                           R"(<text x="{}" y="{:.1f}" class="tick">{}</text>)"
                           "\n",
                           kLeft, y(t), kWidth - kRight, y(t), kLeft - 6, y(t) + 4,
                           Number(t, t < 1 && t > 0 ? 1 : 0));
    }
    // SVG paints in document order, so the rule covers the grid and the series covers the rule.
    if (rule)
        svg += fmt::format(R"(<line x1="{}" y1="{:.1f}" x2="{}" y2="{:.1f}" class="rule"/>)"
                           "\n",
                           kLeft, y(*rule), kWidth - kRight, y(*rule));
    std::string points;
    // Ends the current polyline, so values 5, 6, none, 7, 8 give two lines. Only a nullopt breaks
    // a line; level numbers absent from the list are bridged.
    auto flush = [&] {
        if (!points.empty())
            svg += fmt::format(R"(<polyline points="{}" stroke="{}" class="series"/>)"
                               "\n",
                               points, colour);
        points.clear();
    };
    for (size_t i = 0; i < levels.size(); ++i) {
        if (!values[i]) {
            flush();
            continue;
        }
        const double v = std::clamp(*values[i], low, high);
        if (!points.empty()) points += ' ';
        points += fmt::format("{:.1f},{:.1f}", X(levels[i].level, first, last), y(v));
    }
    // The run that reaches the last level has no gap after it to end it.
    flush();
}

}  // namespace

std::optional<std::vector<LevelFigures>> ParseFigures(const std::string& json, std::string& error) {
    // The false turns exceptions off: malformed text yields a discarded value, tested next.
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded()) {
        error = "the figures are not JSON";
        return std::nullopt;
    }
    std::vector<LevelFigures> levels;
    // A lone object is wrapped so that one loop serves both forms. A bare number or string is
    // wrapped too and then fails ReadLevel's object check.
    const nlohmann::json list = j.is_array() ? j : nlohmann::json::array({j});
    for (const auto& item : list) {
        auto f = ReadLevel(item, error);
        // One bad level rejects the whole input; ReadLevel has already filled `error`.
        if (!f) return std::nullopt;
        levels.push_back(*f);
    }
    if (levels.empty()) {
        error = "the figures hold no level";
        return std::nullopt;
    }
    // Sorting also brings duplicates together, so comparing neighbours is enough: 7, 3, 7 becomes
    // 3, 7, 7.
    std::sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.level < b.level; });
    for (size_t i = 1; i < levels.size(); ++i)
        if (levels[i].level == levels[i - 1].level) {
            error = "level " + std::to_string(levels[i].level) + " is in the figures twice";
            return std::nullopt;
        }
    return levels;
}

bool ReadLevelFile(const std::string& text, LevelFigures& f) {
    std::istringstream in(text);
    std::string line;
    int moves = -1, one = -1, three = -1;
    // Splits at slashes, so "12/30/50" gives 12, 30, 50. One piece without a leading number
    // empties the whole result, which then fails the callers' size checks.
    auto numbers = [](const std::string& rest) {
        std::vector<long> out;
        std::string piece;
        std::istringstream parts(rest);
        while (std::getline(parts, piece, '/')) {
            char* end = nullptr;
            const long v = std::strtol(piece.c_str(), &end, 10);
            if (end == piece.c_str()) return std::vector<long>{};
            out.push_back(v);
        }
        return out;
    };
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("LIMIT ", 0) == 0) {
            const auto v = numbers(line.substr(6));
            // The second number is the limit: "LIMIT 0/25" gives 25. An unusable line is skipped,
            // and a later usable one replaces an earlier.
            if (v.size() >= 2 && v[1] >= 0 && v[1] <= 999) moves = static_cast<int>(v[1]);
        } else if (line.rfind("STARS ", 0) == 0) {
            const auto v = numbers(line.substr(6));
            // The first and third numbers are kept, and these bounds make both fit an int. The
            // middle one must be present but its value is not checked.
            if (v.size() >= 3 && v[0] >= 0 && v[2] >= v[0] && v[2] <= 100000000) {
                one = static_cast<int>(v[0]);
                three = static_cast<int>(v[2]);
            }
        }
    }
    // `three` is set together with `one`, so testing `one` covers both. `f` is touched only after
    // this point.
    if (moves < 0 || one < 0) return false;
    f.moves = moves;
    f.star1 = one;
    f.star3 = three;
    return true;
}

std::string Table(const std::vector<LevelFigures>& levels) {
    std::string out;
    int below = 0;
    double rates = 0;
    for (const auto& f : levels) {
        // Compares the unrounded rate: 0.596 prints as 60 % in its row yet counts as below.
        below += f.winRate < kMinWinRate;
        rates += f.winRate;
    }
    // The mean weighs every level equally, whatever its runs. The "60 %" is literal text, separate
    // from kMinWinRate.
    out += fmt::format("{} levels, mean win rate {:.0f} %, {} below 60 %.\n\n", levels.size(),
                       levels.empty() ? 0.0 : 100 * rates / static_cast<double>(levels.size()), below);
    out += "| Level | Runs | Win rate | Moves | Median moves left | Mean stars | First star | Third star |\n";
    out += "|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const auto& f : levels)
        out += fmt::format("| {} | {} | {:.0f} % | {} | {} | {:.1f} | {} | {} |\n", f.level, f.runs,
                           100 * f.winRate, f.moves > 0 ? std::to_string(f.moves) : "–",
                           f.medianMovesLeft ? Number(*f.medianMovesLeft, 1) : "–", f.meanStars,
                           f.star1 > 0 ? std::to_string(f.star1) : "–",
                           f.star3 > 0 ? std::to_string(f.star3) : "–");
    return out;
}

std::string Plot(const std::vector<LevelFigures>& levels) {
    // 30 + 450 + 80 + 40 = 600 pixels, the last 40 for the axis labels.
    const double height = kTop + 3 * kPanelHeight + 2 * kPanelGap + 40;
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
        "\n",
        kWidth, height);
    // The series colour is left out here because a CSS stroke would override the attribute Panel
    // sets.
    svg +=
        "<style>text{font-family:sans-serif;font-size:12px;fill:#333}.title{font-size:14px;font-weight:bold}"
        ".tick{text-anchor:end}.frame{fill:#fafafa;stroke:#999}.grid{stroke:#ddd}"
        ".rule{stroke:#d33;stroke-dasharray:6 4}.series{fill:none;stroke-width:1.6}</style>\n";
    svg += fmt::format(R"(<rect width="{}" height="{}" fill="#ffffff"/>)"
                       "\n",
                       kWidth, height);
    // An empty list gives a blank white image; the code below needs a first and last level.
    if (levels.empty()) return svg + "</svg>\n";
    std::vector<std::optional<double>> rate, left, stars;
    // Starting at 5 keeps the scale above zero when no level has a median.
    double maxLeft = 5;
    for (const auto& f : levels) {
        rate.push_back(f.winRate);
        left.push_back(f.medianMovesLeft);
        stars.push_back(f.meanStars);
        if (f.medianMovesLeft) maxLeft = std::max(maxLeft, *f.medianMovesLeft);
    }
    // Rounds up to a multiple of 5, so 12 becomes 15.
    maxLeft = std::ceil(maxLeft / 5) * 5;
    Panel(svg, 0, "Bot win rate (dashed: 60 %)", 0, 1, {0, 0.2, 0.4, 0.6, 0.8, 1}, levels, rate, "#2e6fd8",
          kMinWinRate);
    Panel(svg, 1, "Median moves left in won runs", 0, maxLeft, {0, maxLeft / 2, maxLeft}, levels, left,
          "#2a9d4a", std::nullopt);
    Panel(svg, 2, "Mean stars", 0, 3, {0, 1, 2, 3}, levels, stars, "#e0a000", std::nullopt);
    // The level axis under the last panel: a label every tenth of the range.
    const int first = levels.front().level, last = levels.back().level;
    const double axis = kTop + 3 * kPanelHeight + 2 * kPanelGap + 16;
    int step = std::max(1, (last - first) / 10);
    // Steps of 10 or more are rounded up to a multiple of ten: levels 1 to 245 give 24, then 30.
    if (step >= 10) step = (step + 9) / 10 * 10;
    auto label = [&](int l) {
        svg += fmt::format(R"(<text x="{:.1f}" y="{}" text-anchor="middle">{}</text>)"
                           "\n",
                           X(l, first, last), axis, l);
    };
    label(first);
    // Starts at the first multiple of `step` above `first` and drops labels within 20 pixels of
    // either end label. With levels 1 to 245, 240 is about 19 pixels from 245 and is left out.
    for (int l = (first / step + 1) * step; l < last; l += step)
        if (X(l, first, last) - X(first, first, last) > 20 && X(last, first, last) - X(l, first, last) > 20)
            label(l);
    if (last != first) label(last);
    svg += fmt::format(R"(<text x="{}" y="{}" text-anchor="middle">level</text>)"
                       "\n",
                       kWidth / 2, axis + 18);
    return svg + "</svg>\n";
}

}  // namespace levelreport
