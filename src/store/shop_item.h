#pragma once
// What a purchase delivered, line by line: ShopItemIDs names the kind of goods (its names are also the
// names of the success window's rows) and ShopItem is one delivered line with its amount.
// PurchasedItems is the record of one purchase, in delivery order, that the success window shows.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

enum class ShopItemIDs : int32_t {
    gems = 0,
    Vip = 1,
    aimBoost = 2,
    colorBallBoost = 3,
    extraSwitchBallsBoost = 4,
};

// "gems", "Vip", "aimBoost", "colorBallBoost" or "extraSwitchBallsBoost"; empty for a number with no name.
std::string_view ToString(ShopItemIDs id);
// The id with exactly this name; empty when none has it.
std::optional<ShopItemIDs> ParseShopItemIDs(std::string_view name);

// One delivered line: the kind of goods and how many.
struct ShopItem {
    ShopItemIDs mItemID = ShopItemIDs::gems;
    int mCount = 0;

    ShopItem() = default;
    explicit ShopItem(ShopItemIDs id) : mItemID(id) {}
    ShopItem(ShopItemIDs id, int count) : mItemID(id), mCount(count) {}
    bool operator==(const ShopItem&) const = default;
};

// The lines one purchase delivered, in the order they were credited.
using PurchasedItems = std::vector<ShopItem>;
