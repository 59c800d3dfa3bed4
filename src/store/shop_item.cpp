// Names of the delivered goods.

#include "store/shop_item.h"

#include <array>

namespace {
// The order must follow the numbers of ShopItemIDs, because both functions use the position as the
// id: index 2 is "aimBoost".
constexpr std::array<std::string_view, 5> kNames{"gems", "Vip", "aimBoost", "colorBallBoost",
                                                 "extraSwitchBallsBoost"};
}

std::string_view ToString(ShopItemIDs id) {
    // A negative id turns into a huge index and fails the bound check too.
    const auto i = static_cast<size_t>(id);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<ShopItemIDs> ParseShopItemIDs(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<ShopItemIDs>(i);
    }
    return std::nullopt;
}
