#pragma once
// The level being played: its grid of cell codes, move limit, star thresholds, power-ups offered, colour
// table and goal. Level files are the text resources "Levels/<number>"; the format is described for level
// authors in assets/Levels/README.md. Everything here is static, lives for the whole run and is replaced
// by the next load. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "board/target_manager.h"
#include "core/item_enums.h"
#include "core/session_enums.h"

namespace eng {
class Random;
class Store;
}  // namespace eng

class LevelData {
public:
    // Width of every grid row, in cells.
    static constexpr int kColumns = 11;
    // Rows the grid can hold.
    static constexpr int kRows = 70;
    // Cells the grid can hold.
    static constexpr int kCells = kColumns * kRows;
    // The most colours the fallback colour draw can deal (YELLOW, RED, BLUE, GREEN, VIOLET).
    static constexpr int kMaxFallbackColors = 5;
    // The largest move limit a level file may give: more moves than any level can use, and few enough
    // that the win sequence, which turns every move left into a pushed-out bubble, ends in minutes.
    static constexpr int32_t kMaxMoves = 999;

    // Receives (maxRows, maxCols) — rows first — after a successful full load.
    using Callback = std::function<void(int maxRows, int maxCols)>;

    // Full load for play. Reads the level chosen on the map from the store key "OpenLevel" (0 or missing
    // means level 1), keeps it in currentLevel, loads it with LoadDataFromLocal and then calls `callback`.
    // On failure logs the error, does not call `callback`, keeps the previous level and returns false.
    static bool LoadLevel(const Callback& callback, eng::Store& store, eng::Random& random);
    // Loads the text of level `level` ("Levels/<level>") and parses it with ProcessGameDataFromString.
    // False, with an error naming the level, when the resource is missing or the text is bad.
    static bool LoadDataFromLocal(int level, eng::Random& random);
    // The full parser. Reads `mapText` into a scratch copy and replaces the loaded level only when the whole
    // text is good; otherwise logs one error naming `source` and the line, and returns false with nothing
    // changed. `random` deals the fallback colours of a grid that names no colour.
    static bool ProcessGameDataFromString(std::string_view mapText, eng::Random& random,
                                          std::string_view source = "level text");

    // Light load for the level map: reads only the goal of level `level`. Replaces the goal counter and
    // empties the colour table; false (nothing changed) when the resource is missing or has no good "MODE"
    // line.
    static bool LoadLevel(int level);
    // The light parser: acts on "MODE" lines only (each creates a new goal counter) and empties the colour
    // table. Nothing changes when it fails.
    static bool ProcesDataFromString(std::string_view mapText, std::string_view source = "level text");
    // The goal of level `levelNumber` by the light load; Top (with an error logged) when it cannot be read.
    static TargetType GetTargetOnLevel(int levelNumber);

    // Moves left in the level being played. A whole number, so that taking one away always counts.
    static int32_t LimitAmount() { return limitAmount; }
    // Sets the moves left; a negative value is stored as 0.
    static void LimitAmount(int32_t value) { limitAmount = value < 0 ? 0 : value; }

    // Replaces the goal counter by a new one for `targetType` (logs an error for goals other than
    // RescuePets, which have no counter).
    static void SetTarget(TargetType targetType);
    // The goal of the loaded level; Top when no level has been loaded.
    static TargetType GetTarget();
    // True when a goal is loaded and it is RescuePets.
    static bool IsTargetCubs();
    // Pets rescued so far / pets to rescue; 0 without a goal counter.
    static int32_t GetTargetCount();
    static int32_t GetTotalTargetCount();
    // Adds rescued pets; sets the total. Logged errors without a goal counter.
    static void AddTargetCount(int32_t inc);
    static void SetTotalTargetCount(int32_t total);
    // True when every pet is free and the play session has earned at least one star (level_data_goal.cpp).
    // False without a goal counter or without a session controller.
    static bool CheckTargetComplete();

    // Back to the values before any load (tests and tools).
    static void Reset();

    // The grid of cell codes, row-major: cell (row r, column c) is element kColumns * r + c.
    static std::array<int32_t, kCells> map;
    // The "SIZE" width (always kColumns) and rows of the loaded level.
    static int maxCols;
    static int maxRows;
    // The "COLOR LIMIT": how many colours to deal when the grid names none.
    static int colors;
    // Score thresholds for one, two and three stars.
    static int star1;
    static int star2;
    static int star3;
    // One flag per power-up, FIRE, GROW, WATER, TRIPLE: element p - 1 for Powerups value p; 0 hides it.
    static std::array<int, 4> powerups;
    // The level colour table: keys 0, 1, 2, … without gaps, each a distinct colour.
    static std::map<int, ItemColor> colorsDict;
    // The goal counter of the loaded level; none before the first load.
    static std::unique_ptr<TargetManager> targetManager;
    // The level number of the last full load by LoadLevel(callback, …); 0 before. Held here until the play
    // session controller keeps it.
    static int currentLevel;

private:
    static int32_t limitAmount;
};
