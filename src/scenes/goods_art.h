#pragma once
// The picture of each good the store delivers, by its item name ("gems", "Vip", "aimBoost",
// "colorBallBoost", "extraSwitchBallsBoost"): one table for the shop's rows, its success window and the
// offer's window, so a good looks the same wherever it is shown. VIP is the crown.

#include <string_view>

namespace goods_art {

inline constexpr const char* kGems = "gem";
inline constexpr const char* kVip = "vip_crown";
inline constexpr const char* kAimBoost = "boost_aim";
inline constexpr const char* kColorBallBoost = "boost_colorball";
inline constexpr const char* kExtraSwitchBallsBoost = "boost_extra";

// The picture of the good called `good`; the gem for a name the store does not deliver.
inline const char* Of(std::string_view good) {
    if (good == "Vip") return kVip;
    if (good == "aimBoost") return kAimBoost;
    if (good == "colorBallBoost") return kColorBallBoost;
    if (good == "extraSwitchBallsBoost") return kExtraSwitchBallsBoost;
    return kGems;
}

}  // namespace goods_art
