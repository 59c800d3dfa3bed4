// The names of the delivered goods are the names of the success window's rows: they must round-trip.

#include <gtest/gtest.h>

#include "store/shop_item.h"

// Converts each goods id to its name and back, then checks what unknown input gives and how
// ShopItem compares. A new id needs a row in the table to be covered.
TEST(ShopItemIDs, EveryIdRoundTripsThroughItsRowName) {
    const std::pair<ShopItemIDs, std::string_view> table[] = {
        {ShopItemIDs::gems, "gems"},
        {ShopItemIDs::Vip, "Vip"},
        {ShopItemIDs::aimBoost, "aimBoost"},
        {ShopItemIDs::colorBallBoost, "colorBallBoost"},
        {ShopItemIDs::extraSwitchBallsBoost, "extraSwitchBallsBoost"},
    };
    for (const auto& [id, name] : table) {
        EXPECT_EQ(ToString(id), name);
        EXPECT_EQ(ParseShopItemIDs(name), id) << name;
    }
    // A value outside the five ids gives an empty name instead of failing.
    EXPECT_EQ(ToString(static_cast<ShopItemIDs>(9)), "");
    EXPECT_FALSE(ParseShopItemIDs("Gems").has_value()) << "names are case-sensitive";
    EXPECT_FALSE(ParseShopItemIDs("").has_value());
}

TEST(ShopItem, ConstructorsTakeTheIdAndOptionallyTheCount) {
    // Without a count the item holds 0.
    EXPECT_EQ(ShopItem(ShopItemIDs::Vip).mCount, 0);
    EXPECT_EQ(ShopItem(ShopItemIDs::gems, 500), ShopItem(ShopItemIDs::gems, 500));
    // Equal counts are not enough: the id takes part in the comparison.
    EXPECT_NE(ShopItem(ShopItemIDs::gems, 500), ShopItem(ShopItemIDs::colorBallBoost, 500));
}
