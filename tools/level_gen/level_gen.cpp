/*
 * Turns difficulty parameters or a hand-made layout into the text of a level file, and works out
 * star scores and move limits from measured runs. A layout is first read by ParseLayout, then the
 * parameters go through CheckParams, whose ranges the grid code relies on without testing them
 * again. LevelText then seeds one random generator, builds the grid of cell codes and writes it
 * below the header lines. The scoring functions at the end stand apart from the grid and keep no
 * state between calls.
 */
#include "level_gen.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>

namespace levelgen {
namespace {

// The width and the two maxima are also spelled out as plain numbers in the error sentences, so
// both must change together.
constexpr int kWidth = 11;
constexpr int kMaxRows = 60;
constexpr int kMaxMoves = 999;
// The colours in the order levels add them, as cell codes; a pet of colour code c is c + 8, a shell
// c + 19.
constexpr int kColourCodes[] = {1, 3, 5, 2, 4, 6};
// With colour codes 1 to 6 the ranges stay apart: pets take 9 to 14, power-ups 16 to 19 and shells
// 20 to 25.
constexpr int kPetOffset = 8;
constexpr int kShellOffset = 19;
constexpr int kUnbreakable = 8;
constexpr int kPowerupCodes[] = {16, 17, 18, 19};
constexpr int kRandomColour = 7;
constexpr int kRandomShell = 26;
constexpr int kEmptyShell = 27;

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
    // `n` must be positive, since zero would divide by zero. Each call advances the state, so
    // adding, dropping or moving a draw changes the layouts that existing seeds give.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }

private:
    uint64_t state_;
};

// Percentile by linear interpolation between the closest ranks; `sorted` is not empty.
double PercentileOf(const std::vector<double>& sorted, double p) {
    // The position is a fractional index: for five values and p = 30 it is 1.2, a fifth of the way
    // from sorted[1] to sorted[2].
    const double pos = p / 100 * static_cast<double>(sorted.size() - 1);
    const size_t low = static_cast<size_t>(std::floor(pos));
    // At p = 100 the position is the last index, and the cap keeps the upper neighbour inside the
    // vector.
    const size_t high = std::min(low + 1, sorted.size() - 1);
    return sorted[low] + (sorted[high] - sorted[low]) * (pos - static_cast<double>(low));
}

int RoundToTen(double v) {
    return static_cast<int>(std::lround(v / 10)) * 10;
}

// What a layout symbol places: a fixed cell code, or a generated colour (`kGenerated`), a pet of one
// (`kGeneratedPet`) or a shell of one (`kGeneratedShell`). Nullopt for a symbol layouts do not know.
constexpr int kGenerated = -1;
constexpr int kGeneratedPet = -2;
constexpr int kGeneratedShell = -3;
std::optional<int> SymbolCode(char symbol) {
    // The position in these strings gives the code, so their order must follow the cell codes and
    // not kColourCodes: 'R' at index 2 is 3, and 'r' is 11.
    static constexpr std::string_view kColours = "BGRVYO";
    static constexpr std::string_view kPets = "bgrvyo";
    if (const size_t i = kColours.find(symbol); i != std::string_view::npos) return static_cast<int>(i) + 1;
    if (const size_t i = kPets.find(symbol); i != std::string_view::npos)
        return static_cast<int>(i) + 1 + kPetOffset;
    if (symbol >= '1' && symbol <= '4') return kPowerupCodes[symbol - '1'];
    switch (symbol) {
        case '.':
            return 0;
        case 'x':
            return kGenerated;
        case 'p':
            return kGeneratedPet;
        case 's':
            return kGeneratedShell;
        case '?':
            return kRandomColour;
        case '#':
            return kUnbreakable;
        case 'S':
            return kRandomShell;
        case 'e':
            return kEmptyShell;
        default:
            return std::nullopt;
    }
}

bool IsPetSymbol(char symbol) {
    const std::optional<int> code = SymbolCode(symbol);
    return code && (*code == kGeneratedPet || (*code >= 1 + kPetOffset && *code <= 6 + kPetOffset));
}

// The rows pets take in a generated level: [PetTop, PetEnd).
int PetTop(const LevelParams& p) {
    // By default pets start at the middle row: with 7 rows they take rows 3 to 6.
    return p.petTop >= 0 ? p.petTop : p.rows / 2;
}
int PetEnd(const LevelParams& p) {
    // `petBottom` is the last row pets may take, while the range is half open, hence the added
    // one.
    return p.petBottom >= 0 ? p.petBottom + 1 : p.rows;
}

// A generated colour code: the left neighbour's colour (a run) most of the time, else any of the first
// `colours` of the colour order.
int RunColour(Rng& rng, const LevelParams& p, int left) {
    // At the start of a row or after a non-colour cell `left` is 0 and no chance is drawn. The
    // fresh draw may hit the left colour too: with a run chance of 11 and three colours, a
    // neighbour repeats in 11/16 + 5/16 · 1/3, about 79 % of cases.
    const bool run = left > 0 && rng.Next() % 16 < static_cast<uint64_t>(p.runChance);
    return run ? left : kColourCodes[rng.Below(p.colours)];
}

// The grid of a hand-made layout: fixed cells as written, generated ones coloured by `rng`.
std::vector<std::vector<int>> LayoutGrid(const LevelParams& p, Rng& rng) {
    std::vector<std::vector<int>> grid;
    for (const std::string& row : p.layout) {
        std::vector<int> cells;
        int left = 0;
        for (char c : row) {
            const int code = SymbolCode(c).value_or(0);
            int cell = code;
            if (code == kGenerated) cell = RunColour(rng, p, left);
            if (code == kGeneratedPet) cell = kColourCodes[rng.Below(p.colours)] + kPetOffset;
            if (code == kGeneratedShell) cell = kColourCodes[rng.Below(p.colours)] + kShellOffset;
            // Runs continue plain colours only; a pet, shell or item breaks them.
            left = cell >= 1 && cell <= 6 ? cell : 0;
            cells.push_back(cell);
        }
        // Short rows are filled with empty cells on the right, so the grid stays rectangular.
        cells.resize(kWidth, 0);
        grid.push_back(cells);
    }
    return grid;
}

// The grid of a generated level.
std::vector<std::vector<int>> GeneratedGrid(const LevelParams& p, Rng& rng) {
    std::vector<int> grid(static_cast<size_t>(kWidth * p.rows));
    for (int r = 0; r < p.rows; ++r)
        for (int c = 0; c < kWidth; ++c) {
            const size_t i = static_cast<size_t>(r * kWidth + c);
            // The whole grid gets plain colours before any pet or item is placed, so runs pass
            // beneath the cells that are replaced later.
            grid[i] = RunColour(rng, p, c > 0 ? grid[i - 1] : 0);
        }
    // Free cells picked at random from rows [from, to): each taken once.
    std::vector<bool> taken(grid.size(), false);
    // Draws again until it hits a free cell, so it would never return from a full range.
    // CheckParams rules that out: pets fit in their rows, and pets and items together fit on the
    // grid. Pets must be placed first, or items could use up their rows.
    auto pick = [&](int from, int to) {
        for (;;) {
            const size_t i = static_cast<size_t>((from + rng.Below(to - from)) * kWidth + rng.Below(kWidth));
            if (!taken[i]) {
                taken[i] = true;
                return i;
            }
        }
    };
    for (int n = 0; n < p.pets; ++n) {
        const size_t i = pick(PetTop(p), PetEnd(p));
        // The cell still holds a plain colour, so the pet keeps the colour of its run: 3 becomes
        // 11.
        grid[i] += kPetOffset;
    }
    for (int n = 0; n < p.shells; ++n) {
        const size_t i = pick(0, p.rows);
        grid[i] = kColourCodes[rng.Below(p.colours)] + kShellOffset;
    }
    for (int n = 0; n < p.unbreakables; ++n) grid[pick(0, p.rows)] = kUnbreakable;
    for (int n = 0; n < p.powerups; ++n) grid[pick(0, p.rows)] = kPowerupCodes[rng.Below(4)];
    std::vector<std::vector<int>> rows;
    for (int r = 0; r < p.rows; ++r)
        rows.emplace_back(grid.begin() + r * kWidth, grid.begin() + (r + 1) * kWidth);
    return rows;
}

}  // namespace

std::optional<std::string> ParseLayout(const std::string& text, std::vector<std::string>& rows) {
    // Rows are gathered here and handed over only at the end, so a refused layout leaves the
    // caller's `rows` as they were.
    std::vector<std::string> read;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == ';') continue;
        std::string row;
        for (char c : line) {
            if (c == ' ' || c == '\t') continue;
            if (!SymbolCode(c)) return "line " + std::to_string(number) + ": unknown symbol '" + c + "'";
            row += c;
        }
        // A blank line adds no grid row; an empty row has to be written with at least one dot.
        if (row.empty()) continue;
        if (row.size() > kWidth) return "line " + std::to_string(number) + ": more than 11 cells in a row";
        read.push_back(row);
    }
    if (read.empty()) return "the layout has no row";
    if (read.size() > kMaxRows) return "the layout has more than 60 rows";
    rows = std::move(read);
    return std::nullopt;
}

std::optional<std::string> CheckParams(const LevelParams& p) {
    if (p.colours < 2 || p.colours > 6) return "colours must be 2 to 6";
    if (p.moves < 1 || p.moves > kMaxMoves) return "moves must be 1 to 999";
    if (p.runChance < 0 || p.runChance > 15) return "the run chance must be 0 to 15";
    for (int lamp : p.lamps)
        if (lamp != 0 && lamp != 1) return "each lamp is 0 or 1";
    // A layout replaces the row, pet and item counts, so those are not checked in this branch.
    if (!p.layout.empty()) {
        if (p.layout.size() > kMaxRows) return "the layout has more than 60 rows";
        int pets = 0;
        for (const std::string& row : p.layout) {
            if (row.size() > kWidth) return "a layout row has more than 11 cells";
            for (char c : row) {
                if (!SymbolCode(c)) return std::string("unknown layout symbol '") + c + "'";
                pets += IsPetSymbol(c);
            }
        }
        if (pets < 1) return "the layout has no pet";
        return std::nullopt;
    }
    if (p.rows < 1 || p.rows > kMaxRows) return "rows must be 1 to 60";
    if (p.pets < 1 || p.pets > kWidth) return "pets must be 1 to 11";
    if (p.petTop < -1 || p.petTop >= p.rows || p.petBottom < -1 || p.petBottom >= p.rows)
        return "the pets' rows must lie on the grid";
    // A default can clash with a given row: with 6 rows and only `petBottom` set to 1, the top row
    // is 3 and the range ends at 2, which is refused.
    if (PetEnd(p) <= PetTop(p)) return "the pets' top row must not lie below their bottom row";
    if (p.shells < 0 || p.unbreakables < 0 || p.powerups < 0) return "item counts cannot be negative";
    // Items go on the upper rows, pets on the lower half: the grid must have room for both.
    const int cells = kWidth * p.rows;
    if (p.pets > kWidth * (PetEnd(p) - PetTop(p))) return "too many pets for their rows";
    // With 6 rows there are 66 cells, so at most 22 of them may be items.
    if (static_cast<long>(p.shells) + p.unbreakables + p.powerups > cells / 3)
        return "shells, unbreakables and power-ups may fill at most a third of the grid";
    // Every pet and item takes a cell of its own.
    if (static_cast<long>(p.pets) + p.shells + p.unbreakables + p.powerups > cells)
        return "more pets and items than cells";
    return std::nullopt;
}

int BubbleCount(const LevelParams& p) {
    if (p.layout.empty()) return kWidth * p.rows;
    int n = 0;
    for (const std::string& row : p.layout)
        for (char c : row) n += c != '.';
    return n;
}

int FirstStarBound(int bubbles) {
    // Dividing first drops an incomplete group: 11 bubbles make 3 groups and 270 points, and fewer
    // than 3 bubbles give 0.
    return bubbles / 3 * 90;
}

// Neither the move limit nor the stars take part in the random draws, so a level can be rewritten
// with new values for the same seed and keep its grid.
std::string LevelText(const LevelParams& p, uint64_t seed, const Stars& stars) {
    Rng rng(seed);
    const std::vector<std::vector<int>> grid = p.layout.empty() ? GeneratedGrid(p, rng) : LayoutGrid(p, rng);
    const int rows = static_cast<int>(grid.size());
    std::string text = "MODE 2\n";
    text += "SIZE 11/" + std::to_string(rows + 10) + "\n";
    text += "LIMIT 0/" + std::to_string(p.moves) + "\n";
    // The written limit stops at 5, even when the cells are drawn from six colours.
    text += "COLOR LIMIT " + std::to_string(std::min(p.colours, 5)) + "\n";
    text += "STARS " + std::to_string(stars.one) + "/" + std::to_string(stars.two) + "/" +
            std::to_string(stars.three) + "\n";
    text += "POWERUPS " + std::to_string(p.lamps[0]) + "/" + std::to_string(p.lamps[1]) + "/" +
            std::to_string(p.lamps[2]) + "/" + std::to_string(p.lamps[3]) + "\n";
    for (const std::vector<int>& row : grid) {
        for (size_t c = 0; c < row.size(); ++c) {
            if (c) text += ' ';
            text += std::to_string(row[c]);
        }
        text += '\n';
    }
    return text;
}

std::optional<Stars> StarsFromWinningScores(const std::vector<double>& scores, int firstBound) {
    std::vector<double> sorted;
    for (double s : scores)
        if (std::isfinite(s) && s >= 0) sorted.push_back(s);
    // A bound below 10 would also put the upper end of the first clamp under its lower end, which
    // std::clamp does not allow.
    if (sorted.empty() || firstBound < 10) return std::nullopt;
    std::sort(sorted.begin(), sorted.end());
    Stars s;
    // The bound is rounded down to a ten, so 1985 allows 1980. Scores 100, 200, 300, 400 and 500
    // with a high bound give 220 here, then 460 for the third star and 340 for the second.
    s.one = std::clamp(RoundToTen(PercentileOf(sorted, 30)), 10, firstBound / 10 * 10);
    // The gap of at least 20 leaves room for a second star strictly between: if every score is 50,
    // the stars are 50, 60 and 70.
    s.three = std::max(RoundToTen(PercentileOf(sorted, 90)), s.one + 20);
    s.two = std::clamp(RoundToTen((s.one + s.three) / 2.0), s.one + 10, s.three - 10);
    return s;
}

std::optional<int> MovesForWinRate(std::vector<int> winningMoves, int runs, double wanted) {
    if (runs < 1 || !std::isfinite(wanted) || wanted < 0 || wanted > 1) return std::nullopt;
    // The small subtraction keeps rounding noise from asking for one win too many: 0.55 * 100
    // comes out just above 55 and would round up to 56. At least one win is needed even for a
    // share of 0, which keeps the index below valid.
    const size_t needed = static_cast<size_t>(std::max(1.0, std::ceil(wanted * runs - 1e-9)));
    if (winningMoves.size() < needed) return std::nullopt;
    std::sort(winningMoves.begin(), winningMoves.end());
    // Sorted upwards, the entry at `needed` - 1 is the smallest limit that enough wins fit in: for
    // 20 runs and a share of 0.8 it is the 16th lowest move count.
    return std::max(1, winningMoves[needed - 1]);
}

}  // namespace levelgen
