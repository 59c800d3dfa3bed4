// pomelia-level-check: loads the item catalogue and every level file the way the game does and reports
// each problem on its own line. Exit status 0 when every level is playable, 1 otherwise.
//
//   pomelia-level-check [--assets DIR] [FIRST [LAST]]
//
// Without numbers it checks the levels 1, 2, … up to the first missing file.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "board/level_data.h"
#include "core/level_editor_base.h"
#include "core/text_parse.h"
#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/core/random.h"

namespace {

// Points for bursting every bubble of the grid once in groups of three (20 + 30 + 40 each): the first
// star must not need more, or the level cannot be won while playing.
constexpr int kPointsPerThree = 90;
// Where a check without level numbers stops at the latest.
constexpr int kMaxLevel = 10000;

// Checks a level that loaded fully; returns the number of problems printed.
int CheckLoadedLevel(int level) {
    int problems = 0;
    auto report = [&](const std::string& what) {
        std::printf("level %d: %s\n", level, what.c_str());
        ++problems;
    };
    int bubbles = 0;
    for (int code : LevelData::map) {
        if (code <= 0) continue;
        ++bubbles;
        const ItemKind* kind = LevelEditorBase::THIS->GetItem(code);
        if (kind->itemType == ItemTypes::Breakable && kind->appearBallAfterDestroyNum > 0 &&
            !kind->GetNextBallAfterDestroy())
            report("a shell opens into a kind the catalogue does not have");
    }
    if (LevelData::GetTotalTargetCount() < 1) report("no pet to rescue");
    if (LevelData::LimitAmount() < 1) report("no moves");
    if (!(0 < LevelData::star1 && LevelData::star1 < LevelData::star2 && LevelData::star2 < LevelData::star3))
        report("the star scores must rise: " + std::to_string(LevelData::star1) + "/" +
               std::to_string(LevelData::star2) + "/" + std::to_string(LevelData::star3));
    if (LevelData::star1 > bubbles / 3 * kPointsPerThree)
        report("the first star (" + std::to_string(LevelData::star1) + ") is out of reach for " +
               std::to_string(bubbles) + " bubbles");
    return problems;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> numbers;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::optional<int32_t> number = ParseDecimalInt(arg);
        if (arg == "--assets" && i + 1 < argc) {
            eng::Resources::SetRoot(argv[++i]);
        } else if (number && *number >= 1 && numbers.size() < 2) {
            numbers.push_back(*number);
        } else {
            std::fprintf(stderr, "usage: pomelia-level-check [--assets DIR] [FIRST [LAST]]\n");
            return 2;
        }
    }
    const bool untilMissing = numbers.empty();
    const int first = untilMissing ? 1 : numbers[0];
    const int last = numbers.size() == 2 ? numbers[1] : untilMissing ? kMaxLevel : first;

    if (LevelEditorBase::Create().items.empty()) return 1;  // the loader has logged why
    eng::Random random(1);
    int problems = 0;
    int checked = 0;
    for (int level = first; level <= last; ++level) {
        if (untilMissing && !eng::Resources::Exists("Levels/" + std::to_string(level))) break;
        ++checked;
        const size_t errorsBefore = eng::Log::ErrorCount();
        if (!LevelData::LoadDataFromLocal(level, random)) {
            ++problems;
            continue;
        }
        if (eng::Log::ErrorCount() != errorsBefore) ++problems;
        problems += CheckLoadedLevel(level);
    }
    std::printf("%d level(s) checked, %d problem(s)\n", checked, problems);
    return problems == 0 && checked > 0 ? 0 : 1;
}
