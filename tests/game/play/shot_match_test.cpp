// A shot released by the pointer flies, stops at its predicted bubble, snaps into the free cell under it
// and hands over to matching: a group of three of its colour bursts one bubble a physics step apart.
#include <vector>

#include "shot_fixture.h"

namespace {

// Follows a shot from the release to the end of its turn on one level, where its colour decides
// the outcome: red completes a group of three and bursts, green stays in its cell. Both tests
// write the predicted bubble into BallOnLine[0] before the tap, in place of the aim line, because
// the flight needs it to know where to stop.
class ShotMatchTest : public ShotTest {};

// Two red bubbles side by side in row 0, columns 5 and 6, above the launcher.
const std::string kTwoRed = "0 0 0 0 0 3 3 0 0 0 0\n";

TEST_F(ShotMatchTest, AShotStraightUpNextToTwoOfItsColourBurstsThreeFor20And30And40) {
    BuildShot(LevelText(kTwoRed));
    Ball* shot = StartPlaying();
    ASSERT_NE(shot, nullptr);
    // The dealt colour is left alone here; the group of three depends on it being red, so the test
    // stops early if it is not.
    ASSERT_EQ(shot->Color(), ItemColor::RED) << "only red is in play";
    Ball* left = At(0, 5);
    session().BallOnLine[0] = left;

    std::vector<int> scoreAtEachPop;
    const eng::ListenerId popped = Ball::OnBallDestroyed.Add(
        [&scoreAtEachPop](ItemColor) { scoreAtEachPop.push_back(mainscript::Score()); });

    const float movesBefore = LevelData::LimitAmount();
    Tap({0, 2});
    EXPECT_TRUE(shot->setTarget) << "released inside the band, the bubble flies";
    EXPECT_EQ(GameEvent::Status(), GameState::BlockedGame);
    EXPECT_FLOAT_EQ(LevelData::LimitAmount(), movesBefore - 1);
    EXPECT_EQ(session().newBall.Get(), &shot->object());
    EXPECT_EQ(session().newBall2.Get(), &shot->object());

    const bool over = RunUntilTurnOver();
    // Removed before the assertion, which may leave the test: the listener holds a reference to a
    // local vector and must not outlive it.
    Ball::OnBallDestroyed.Remove(popped);
    ASSERT_TRUE(over) << "the turn never ended";

    // The listener runs before a pop's points are added: it sees 0, then 20, then 20 + 30 = 50,
    // and the last 40 make 90.
    EXPECT_EQ(scoreAtEachPop, (std::vector<int>{0, 20, 50})) << "pops one after another, 20, 30, 40 points";
    EXPECT_EQ(mainscript::Score(), 90);
    // Red bubbles waiting in the two launcher slots are subtracted, so zero means that none is
    // left in the grid.
    EXPECT_EQ(CountOnBoard(ItemColor::RED) - (NextBall() && NextBall()->Color() == ItemColor::RED ? 1 : 0) -
                  (LaunchBall() && LaunchBall()->Color() == ItemColor::RED ? 1 : 0),
              0);
}

TEST_F(ShotMatchTest, TheShotSnapsIntoTheFreeCellUnderItsTargetAndSettles) {
    BuildShot(LevelText(kTwoRed));
    Ball* shot = StartPlaying();
    Recolor(shot, ItemColor::GREEN);
    session().BallOnLine[0] = At(0, 5);
    Tap({0, 2});

    Square* cell = RunUntilLanded(shot);
    ASSERT_EQ(cell, Cell(1, 5)) << "straight up from x = 0 under the bubbles at x = -0.165 and 0.505";
    EXPECT_EQ(cell->Busy(), shot);
    EXPECT_EQ(shot->Position(), cell->object().Position());
    EXPECT_EQ(shot->object().Layer(), engine().layers().NameToLayer(board_layers::kBall));
    EXPECT_EQ(shot->object().Parent(), engine().Find("-Ball"));
    EXPECT_FALSE(shot->Enabled()) << "a settled shot runs no per-frame logic";
    EXPECT_EQ(shot->object().Get<eng::Rigidbody>(), nullptr) << "its body is removed";
    EXPECT_FALSE(shot->newBall);
    EXPECT_FALSE(session().BallOnLine[0]) << "the prediction is consumed";
    EXPECT_EQ(session().latestLaunchedBall.Get(), shot);
    EXPECT_EQ(mainscript::Score(), 0) << "green next to two reds bursts nothing";
    // Once matching is over the shot must still hold its cell: it neither burst nor fell.
    EXPECT_TRUE(RunUntilTurnOver());
    EXPECT_EQ(At(1, 5), shot);
}

}  // namespace
