#pragma once
// Shared set-up for the level loader tests: the packaged item catalogue, a clean LevelData, a fixed-seed
// random generator, and a snapshot of everything a load can change.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "board/level_data.h"
#include "core/level_editor_base.h"
#include "engine/base/resources.h"
#include "engine/core/random.h"

// Cell codes of the packaged catalogue used by the tests.
namespace code {
constexpr int kBlue = 1, kGreen = 2, kRed = 3, kViolet = 4, kYellow = 5, kOrange = 6, kRandom = 7;
constexpr int kUnbreakable = 8, kCubBlue = 9, kCubGreen = 10, kCubRed = 11, kRotation = 15, kFire = 16;
constexpr int kShellRed = 22, kShellRandom = 26, kShellEmpty = 27;
}  // namespace code

// Everything LevelData holds, for comparing before and after a load.
struct LevelSnapshot {
    std::array<int32_t, LevelData::kCells> map;
    int maxCols, maxRows, colors, star1, star2, star3;
    int32_t limit;
    std::array<int, 4> powerups;
    std::map<int, ItemColor> colorsDict;
    const TargetManager* targetManager;
    TargetType target;
    int total;

    static LevelSnapshot Take() {
        return {LevelData::map,
                LevelData::maxCols,
                LevelData::maxRows,
                LevelData::colors,
                LevelData::star1,
                LevelData::star2,
                LevelData::star3,
                LevelData::LimitAmount(),
                LevelData::powerups,
                LevelData::colorsDict,
                LevelData::targetManager.get(),
                LevelData::GetTarget(),
                LevelData::targetManager ? LevelData::GetTotalTargetCount() : -1};
    }
    bool operator==(const LevelSnapshot&) const = default;
};

class LevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        LevelEditorBase::Destroy();
        ASSERT_FALSE(LevelEditorBase::Create().items.empty()) << "packaged catalogue did not load";
        LevelData::Reset();
    }
    void TearDown() override {
        eng::Resources::SetRoot(savedRoot_);
        LevelData::Reset();
    }
    // Looks levels up in tests/fixtures/levels/Levels from now on (the catalogue is already loaded).
    void UseFixtureLevels() { eng::Resources::SetRoot(std::string(POMELIA_TEST_ASSETS) + "/levels"); }

    bool Parse(const std::string& text) { return LevelData::ProcessGameDataFromString(text, random_); }
    int Cell(int row, int col) const {
        return LevelData::map[static_cast<size_t>(LevelData::kColumns * row + col)];
    }

    eng::Random random_{1234};
    std::string savedRoot_ = eng::Resources::Root();
};

// The example level from the format description, written with the packaged catalogue's codes.
inline const std::string kExampleLevel =
    "MODE 2\n"
    "SIZE 11/12\n"
    "LIMIT 0/30\n"
    "COLOR LIMIT 4\n"
    "STARS 500/1500/3000\n"
    "POWERUPS 1/0/1/0\n"
    "1 1 2 2 3 3 4 4 1 1 2\n"
    "4 4 1 10 2 2 3 3 4 4 0\n"
    "0 0 7 7 0 0 0 7 7 0 0\n";
