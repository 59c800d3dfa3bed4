// The colours dealt to the launcher and the recolour of the launch bubble.

#include "board_fixture.h"

namespace {

// Follows a launcher colour from the board to the bubble. GetColorsInGame collects the colours in
// play into mainscript::colorsDict, DealLauncherColor draws from that table with the help of the
// history in lastColors, and createBall uses the deal for a random launcher bubble. The table is
// not refreshed by placing bubbles, so the dealing tests call GetColorsInGame after the board is
// set. SetColorsForNewBall recolours the bubble already waiting in the launch slot.
class LauncherColorTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Build(fixture_level::kEmpty);
    }
    std::vector<ItemColor> Deal(int n) {
        std::vector<ItemColor> dealt;
        for (int i = 0; i < n; ++i) dealt.push_back(board().DealLauncherColor());
        return dealt;
    }
};

TEST_F(LauncherColorTest, ColoursInPlaySkipUnbreakableAndLauncherBubbles) {
    Place(0, 0, code::kRed);
    Place(0, 1, code::kUnbreakable);
    Place(0, 2, code::kCubBlue);
    Place(0, 3, code::kRed);
    Place(0, 4, code::kShellBlue);  // a shell's colour is not in play
    // Green exists only in the launch slot, so finding it in the table would mean that launcher
    // bubbles are counted.
    PlaceInLaunchSlot(ItemColor::GREEN);
    session().GetColorsInGame();
    EXPECT_EQ(mainscript::colorsDict, (std::map<int, ItemColor>{{0, ItemColor::RED}, {1, ItemColor::BLUE}}));
}

TEST_F(LauncherColorTest, TwoColoursNeverRepeatBackToBack) {
    Place(0, 0, code::kRed);
    Place(0, 1, code::kBlue);
    session().GetColorsInGame();
    const std::vector<ItemColor> dealt = Deal(200);
    int reds = 0;
    for (size_t i = 0; i < dealt.size(); ++i) {
        ASSERT_TRUE(dealt[i] == ItemColor::RED || dealt[i] == ItemColor::BLUE);
        if (i > 0) {
            ASSERT_NE(dealt[i], dealt[i - 1]) << "bubbles " << i - 1 << " and " << i;
        }
        reds += dealt[i] == ItemColor::RED;
    }
    // Two colours that never repeat must alternate, so 200 deals hold exactly 100 of each,
    // whichever comes first.
    EXPECT_EQ(reds, 100);
}

TEST_F(LauncherColorTest, OneColourIsDealtAlwaysAndLeavesTheHistoryAlone) {
    Place(0, 0, code::kRed);
    Place(0, 1, code::kRed);
    session().GetColorsInGame();
    for (ItemColor c : Deal(50)) ASSERT_EQ(c, ItemColor::RED);
    // Unbreakable is the starting value of the history. After fifty red deals it still stands in
    // both places, so a single colour skips the history altogether.
    EXPECT_EQ(board().lastColors[0], ItemColor::Unbreakable);
    EXPECT_EQ(board().lastColors[1], ItemColor::Unbreakable);
}

TEST_F(LauncherColorTest, NoColourInPlayDealsFromTheLevelColours) {
    session().GetColorsInGame();
    ASSERT_TRUE(mainscript::colorsDict.empty());
    // With an empty board there is nothing to draw from in mainscript::colorsDict, so the deal
    // falls back on LevelData::colorsDict.
    for (ItemColor c : Deal(50)) {
        bool inLevel = false;
        for (const auto& [key, color] : LevelData::colorsDict) inLevel = inLevel || color == c;
        ASSERT_TRUE(inLevel);
    }
}

TEST_F(LauncherColorTest, NewLauncherBubblesTakeTheDealtColour) {
    Place(0, 0, code::kRed);
    Place(0, 1, code::kBlue);
    session().GetColorsInGame();
    Ball* first = board().createBall({0, -5.6f}, ItemColor::random, true, 1);
    Ball* second = board().createBall({0, -5.6f}, ItemColor::random, true, 1);
    ASSERT_TRUE(first && second);
    // The colours differ for certain because only two are in play and each creation counts as a
    // deal.
    EXPECT_NE(first->Color(), second->Color());
    EXPECT_EQ(first->itemKind->itemType, ItemTypes::Simple);
    EXPECT_EQ(first->object().Layer(), engine().layers().NameToLayer("NewBall"));
    EXPECT_TRUE(first->Enabled()) << "a launcher bubble runs its per-frame behaviour";
}

TEST_F(LauncherColorTest, LaunchBubbleChangesColourWhenItsColourLeaves) {
    Place(0, 0, code::kRed);
    Place(0, 1, code::kBlue);
    Ball* lastGreen = Place(0, 2, code::kGreen);
    Ball* waiting = PlaceInLaunchSlot(ItemColor::GREEN);
    EXPECT_EQ(session().lauchingBall.Get(), waiting);

    session().SetColorsForNewBall();
    EXPECT_EQ(waiting->Color(), ItemColor::GREEN) << "green is still on the board";

    engine().Destroy(&lastGreen->object());
    // Gives the destroyed bubble a frame to leave the board, so that its green is no longer
    // counted.
    Frames(1);
    session().SetColorsForNewBall();
    // The waiting bubble is green itself, yet that does not keep green in play.
    EXPECT_TRUE(waiting->Color() == ItemColor::RED || waiting->Color() == ItemColor::BLUE);
    // Colour and item kind must change together, or the bubble would carry the kind of its old
    // colour.
    EXPECT_EQ(waiting->itemKind, LevelEditorBase::THIS->GetSimpleKind(waiting->Color()));
}

TEST_F(LauncherColorTest, RandomBoardBubblesTakeALevelColour) {
    // Eleven bubbles give eleven separate draws; each must have a real colour as soon as it is
    // placed.
    for (int c = 0; c < 11; ++c) {
        const Ball* ball = Place(1, c, code::kRandom);
        ASSERT_NE(ball->Color(), ItemColor::random);
        bool inLevel = false;
        for (const auto& [key, color] : LevelData::colorsDict) inLevel = inLevel || color == ball->Color();
        EXPECT_TRUE(inLevel);
    }
}

}  // namespace
