// pomelia-sim soak: the generated 70-row level, as tall as a level can be.

#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "app/sim_soak.h"
#include "board/level_data.h"

namespace pomelia {
namespace {

// Cell codes of the packaged catalogue.
constexpr int kFirstColour = 1, kColours = 5;  // blue, green, red, violet, yellow
constexpr int kFirstPet = 9;                   // pets in the same colour order
constexpr int kRandom = 7, kUnbreakable = 8;
constexpr int kFirstPower = 16, kPowers = 4;  // fire, grow, water, triple bubbles
constexpr int kFirstShell = 20, kShells = 8;  // shells, the last of which simply bursts
// Rows holding a pet, spread from the top to the last row.
constexpr int kPetRows[] = {6, 19, 33, 46, 58, 69};

}  // namespace

std::string TallSoakLevelText() {
    std::string text =
        fmt::format("MODE 2\nSIZE {}/{}\nLIMIT 0/60\nCOLOR LIMIT 5\nSTARS 100/200/300\nPOWERUPS 1/1/1/1\n",
                    LevelData::kColumns, LevelData::kRows);
    uint32_t state = 12345;  // a fixed little generator: the level is the same every time
    auto next = [&state](int n) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 16) % static_cast<uint32_t>(n));
    };
    for (int row = 0; row < LevelData::kRows; ++row) {
        for (int col = 0; col < LevelData::kColumns; ++col) {
            int code = kFirstColour + next(kColours);
            const int roll = next(100);
            if (roll < 4)
                code = kRandom;
            else if (roll < 6)
                code = kUnbreakable;
            else if (roll < 8)
                code = kFirstPower + next(kPowers);
            else if (roll < 11)
                code = kFirstShell + next(kShells);
            for (int petRow : kPetRows)
                if (row == petRow && col == (petRow * 7) % LevelData::kColumns)
                    code = kFirstPet + next(kColours);
            if (col) text += " ";
            text += std::to_string(code);
        }
        text += "\n";
    }
    return text;
}

}  // namespace pomelia
