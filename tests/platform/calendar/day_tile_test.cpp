// The calendar's day tile: its texts and its three states as the player sees them.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/calendar/day_tile.h"
#include "support/engine_fixture.h"

namespace {

// Checks the two text helpers of the day tile, then takes one tile through its states. The state
// test builds the tile by hand with all the parts it refers to and calls Refresh with each state
// in turn. Since it is the same tile throughout, each step also shows that the marks of the state
// before are taken back.
TEST(DayTileText, AmountUnitAndLongLinesBrokenInTwo) {
    EXPECT_EQ(plat::RewardAmountText({"Coins", 5, ""}, true), "5 Coins");
    EXPECT_EQ(plat::RewardAmountText({"Coins", 5, ""}, false), "5");
    // An amount of zero or below means a reward without a number, so its name is shown even where
    // the unit is not asked for.
    EXPECT_EQ(plat::RewardAmountText({"Free spin", 0, ""}, true), "Free spin");
    EXPECT_EQ(plat::RewardAmountText({"Free spin", -1, ""}, false), "Free spin");
    // "1 Extra Switch" is exactly 14 characters long, so a line may fill the width completely
    // before it breaks.
    EXPECT_EQ(plat::WrapInTwo("1 Extra Switch Balls Boost", 14), "1 Extra Switch\nBalls Boost");
    EXPECT_EQ(plat::WrapInTwo("2 Coins", 14), "2 Coins");
    // A word without a space has no place to break and stays whole, however long. In the same way
    // a width of 0 leaves the text alone.
    EXPECT_EQ(plat::WrapInTwo("Supercalifragilistic", 5), "Supercalifragilistic");
    EXPECT_EQ(plat::WrapInTwo("a b", 0), "a b");
}

class DayTileTest : public eng::test::EngineTest {};

TEST_F(DayTileTest, EachStateIsReadableAtAGlance) {
    eng::Object* o = engine().CreateObject("Day3");
    // The object stays inactive until its fields are filled, so that the tile does not come alive
    // with parts missing.
    o->SetActive(false);
    auto* bg = o->Add<eng::Image>("calendar_tile", eng::Color::Hex(0xE6DAF8));
    auto* tile = o->Add<plat::DayTile>();
    tile->day = 3;
    tile->reward = {"Coins", 3, "gem"};
    tile->background = bg;
    tile->dayText = engine().CreateObject("Day", o)->Add<eng::Text>();
    tile->amountText = engine().CreateObject("Amount", o)->Add<eng::Text>();
    tile->picture = engine().CreateObject("Picture", o)->Add<eng::Image>();
    tile->claimedMark = engine().CreateObject("Claimed", o);
    tile->readyGlow = engine().CreateObject("Glow", o);
    tile->claimColor = eng::Color::Hex(0xFFDB6E);
    o->SetActive(true);
    // Kept for comparison: a day that cannot be claimed yet must leave the background as it was
    // created.
    const eng::Color created = bg->color;

    tile->Refresh(plat::DayTileState::UNCLAIMED_UNAVAILABLE);
    EXPECT_EQ(tile->dayText->text, "Day 3");
    EXPECT_EQ(tile->amountText->text, "3 Coins");
    EXPECT_EQ(tile->picture->art, "gem");
    EXPECT_EQ(bg->color, created);
    EXPECT_FALSE(tile->claimedMark->ActiveSelf());
    EXPECT_FALSE(tile->readyGlow->ActiveSelf());

    tile->Refresh(plat::DayTileState::UNCLAIMED_AVAILABLE);
    EXPECT_EQ(bg->color, tile->claimColor);
    EXPECT_TRUE(tile->readyGlow->ActiveSelf());
    EXPECT_FALSE(tile->claimedMark->ActiveSelf());
    Advance(0.3);
    EXPECT_GT(o->LocalScale().x, 1.0f);  // the ready day pulses

    tile->Refresh(plat::DayTileState::CLAIMED);
    EXPECT_EQ(bg->color, tile->claimColor);
    EXPECT_TRUE(tile->claimedMark->ActiveSelf());
    EXPECT_FALSE(tile->readyGlow->ActiveSelf());
    EXPECT_LT(tile->picture->color.a, 1.0f);
    // Claiming has to end the pulse and put the scale back to exactly 1, or the tile would stay at
    // whatever size the pulse had reached.
    EXPECT_EQ(o->LocalScale().x, 1.0f);
}

}  // namespace
