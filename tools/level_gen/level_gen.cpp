#include "level_gen.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace levelgen {
namespace {

constexpr int kWidth = 11;
constexpr int kMaxRows = 60;
constexpr int kMaxMoves = 999;
// The colours in the order levels add them, as cell codes; a pet of colour code c is c + 8, a shell
// c + 19.
constexpr int kColourCodes[] = {1, 3, 5, 2, 4, 6};
constexpr int kPetOffset = 8;
constexpr int kShellOffset = 19;
constexpr int kUnbreakable = 8;
constexpr int kPowerupCodes[] = {16, 17, 18, 19};
// Each bubble continues its left neighbour's colour this often (in 16ths), so rows hold runs of a colour.
constexpr uint64_t kRunChance = 11;

// SplitMix64: the same layout for the same seed on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }

private:
    uint64_t state_;
};

// Percentile by linear interpolation between the closest ranks; `sorted` is not empty.
double PercentileOf(const std::vector<double>& sorted, double p) {
    const double pos = p / 100 * static_cast<double>(sorted.size() - 1);
    const size_t low = static_cast<size_t>(std::floor(pos));
    const size_t high = std::min(low + 1, sorted.size() - 1);
    return sorted[low] + (sorted[high] - sorted[low]) * (pos - static_cast<double>(low));
}

int RoundToTen(double v) {
    return static_cast<int>(std::lround(v / 10)) * 10;
}

}  // namespace

std::optional<std::string> CheckParams(const LevelParams& p) {
    if (p.colours < 2 || p.colours > 6) return "colours must be 2 to 6";
    if (p.rows < 1 || p.rows > kMaxRows) return "rows must be 1 to 60";
    if (p.pets < 1 || p.pets > kWidth) return "pets must be 1 to 11";
    if (p.moves < 1 || p.moves > kMaxMoves) return "moves must be 1 to 999";
    if (p.shells < 0 || p.unbreakables < 0 || p.powerups < 0) return "item counts cannot be negative";
    // Items go on the upper rows, pets on the lower half: the grid must have room for both.
    const int cells = kWidth * p.rows;
    if (p.pets > kWidth * ((p.rows + 1) / 2)) return "too many pets for the rows";
    if (static_cast<long>(p.shells) + p.unbreakables + p.powerups > cells / 3)
        return "shells, unbreakables and power-ups may fill at most a third of the grid";
    // Every pet and item takes a cell of its own.
    if (static_cast<long>(p.pets) + p.shells + p.unbreakables + p.powerups > cells)
        return "more pets and items than cells";
    return std::nullopt;
}

int BubbleCount(const LevelParams& p) {
    return kWidth * p.rows;
}

int FirstStarBound(int bubbles) {
    return bubbles / 3 * 90;
}

std::string LevelText(const LevelParams& p, uint64_t seed, const Stars& stars) {
    Rng rng(seed);
    std::vector<int> grid(static_cast<size_t>(kWidth * p.rows));
    for (int r = 0; r < p.rows; ++r)
        for (int c = 0; c < kWidth; ++c) {
            const size_t i = static_cast<size_t>(r * kWidth + c);
            const bool run = c > 0 && rng.Next() % 16 < kRunChance;
            grid[i] = run ? grid[i - 1] : kColourCodes[rng.Below(p.colours)];
        }
    // Free cells picked at random from rows [from, to): each taken once.
    std::vector<bool> taken(grid.size(), false);
    auto pick = [&](int from, int to) {
        for (;;) {
            const size_t i = static_cast<size_t>((from + rng.Below(to - from)) * kWidth + rng.Below(kWidth));
            if (!taken[i]) {
                taken[i] = true;
                return i;
            }
        }
    };
    const int lowerFrom = p.rows / 2;
    for (int n = 0; n < p.pets; ++n) {
        const size_t i = pick(lowerFrom, p.rows);
        grid[i] += kPetOffset;
    }
    for (int n = 0; n < p.shells; ++n) {
        const size_t i = pick(0, p.rows);
        grid[i] = kColourCodes[rng.Below(p.colours)] + kShellOffset;
    }
    for (int n = 0; n < p.unbreakables; ++n) grid[pick(0, p.rows)] = kUnbreakable;
    for (int n = 0; n < p.powerups; ++n) grid[pick(0, p.rows)] = kPowerupCodes[rng.Below(4)];

    std::string text = "MODE 2\n";
    text += "SIZE 11/" + std::to_string(p.rows + 10) + "\n";
    text += "LIMIT 0/" + std::to_string(p.moves) + "\n";
    text += "COLOR LIMIT " + std::to_string(std::min(p.colours, 5)) + "\n";
    text += "STARS " + std::to_string(stars.one) + "/" + std::to_string(stars.two) + "/" +
            std::to_string(stars.three) + "\n";
    text += "POWERUPS 0/0/0/0\n";
    for (int r = 0; r < p.rows; ++r) {
        for (int c = 0; c < kWidth; ++c) {
            if (c) text += ' ';
            text += std::to_string(grid[static_cast<size_t>(r * kWidth + c)]);
        }
        text += '\n';
    }
    return text;
}

std::optional<Stars> StarsFromWinningScores(const std::vector<double>& scores, int firstBound) {
    std::vector<double> sorted;
    for (double s : scores)
        if (std::isfinite(s) && s >= 0) sorted.push_back(s);
    if (sorted.empty() || firstBound < 10) return std::nullopt;
    std::sort(sorted.begin(), sorted.end());
    Stars s;
    s.one = std::clamp(RoundToTen(PercentileOf(sorted, 30)), 10, firstBound / 10 * 10);
    s.three = std::max(RoundToTen(PercentileOf(sorted, 90)), s.one + 20);
    s.two = std::clamp(RoundToTen((s.one + s.three) / 2.0), s.one + 10, s.three - 10);
    return s;
}

}  // namespace levelgen
