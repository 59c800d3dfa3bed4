#pragma once
// One entry of the daily-rewards calendar's list: what kind of reward it is (`unit`, a name the game
// gives meaning to), how much (`reward`) and the picture shown on its day tile and in the reward panel.

#include <cstddef>
#include <string>

namespace plat {

struct Reward {
    std::string unit;
    int reward = 0;
    std::string sprite;  // art name
};

// "{amount} {unit}" when the amount is above 0 and names are shown, the amount alone when they are not,
// and the unit alone for an amount of 0 or less.
std::string RewardAmountText(const Reward& reward, bool showNames);
// `text` broken into two lines at the space nearest its middle when longer than `width` characters.
std::string WrapInTwo(const std::string& text, size_t width);

}  // namespace plat
