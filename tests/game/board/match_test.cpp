// Matching a landed bubble: the group, its count, the burst sequence and its points.

#include "board_fixture.h"

namespace {

// Places bubbles by hand on an empty board, calls DestroyMatchColors on the one that stands for
// the shot, and checks the group count, the combo, the burst times and the score. The count and
// the combo are ready when the call returns, but the bursts come in later physics steps, so tests
// run FinishTurn before they look at bursts or the board. A listener on the static OnBallDestroyed
// records each burst; it captures the fixture, so TearDown must remove it.
class MatchTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Build(fixture_level::kEmpty);
        SettleField();
        burstListener_ = Ball::OnBallDestroyed.Add([this](ItemColor c) {
            bursts_.push_back(c);
            burstTimes_.push_back(engine().clock().FixedTime());
        });
    }
    void TearDown() override {
        Ball::OnBallDestroyed.Remove(burstListener_);
        BoardTest::TearDown();
    }
    // Runs the burst sequence and the turn's clean-up to the end.
    void FinishTurn() {
        // Both conditions must hold before the wait ends. If the limit of 5 runs out, the
        // assertion leaves only this helper and the calling test goes on.
        ASSERT_TRUE(RunUntil(
            [this] { return !session().DetachmentRunning() && session().destroyingBalls.empty(); }, 5));
        Frames(2);
    }

    std::vector<ItemColor> bursts_;
    std::vector<double> burstTimes_;
    eng::ListenerId burstListener_ = 0;
};

TEST_F(MatchTest, ThreeTouchingBubblesBurstAndTheRepeatIsCounted) {
    Place(0, 0, code::kRed);
    Place(0, 1, code::kRed);
    Place(0, 2, code::kBlue);
    Ball* shot = Place(1, 0, code::kRed);  // touches (0, 0) and (0, 1), which touch each other
    session().ComboCount(2);
    shot->DestroyMatchColors();
    // The group is the shot and two reds, but one of them is listed twice: 3 + 1 = 4. Only three
    // bursts follow, so this count is not the number of bubbles removed.
    EXPECT_EQ(session().countOfPreparedToDestroy, 4);
    EXPECT_EQ(session().ComboCount(), 3);
    FinishTurn();
    EXPECT_EQ(bursts_, (std::vector<ItemColor>(3, ItemColor::RED)));
    EXPECT_EQ(CountOnBoard(ItemColor::RED), 0);
    EXPECT_EQ(CountOnBoard(ItemColor::BLUE), 1);
}

TEST_F(MatchTest, TwoBubblesDoNotBurstAndTheComboEnds) {
    Place(0, 0, code::kRed);
    Place(0, 1, code::kBlue);
    Ball* shot = Place(1, 0, code::kRed);
    // Starting from 4 shows that a group too small to burst sets the combo back to 0, rather than
    // just not raising it.
    session().ComboCount(4);
    const int bounces = session().bounceCounter;
    shot->DestroyMatchColors();
    EXPECT_EQ(session().countOfPreparedToDestroy, 2);
    EXPECT_EQ(session().ComboCount(), 0);
    EXPECT_EQ(session().bounceCounter, bounces + 1);
    FinishTurn();
    EXPECT_TRUE(bursts_.empty());
    EXPECT_EQ(CountOnBoard(ItemColor::RED), 2);
}

TEST_F(MatchTest, BurstsComeOnePhysicsStepApartWithRisingPoints) {
    for (int c = 0; c < 11; ++c) Place(0, c, code::kRed);
    Ball* shot = Place(1, 5, code::kRed);
    const double start = engine().clock().FixedTime();
    shot->DestroyMatchColors();
    EXPECT_EQ(session().countOfPreparedToDestroy, 12 + 1) << "(0, 6) is reached by a fill and listed again";
    FinishTurn();
    ASSERT_EQ(burstTimes_.size(), 12u);
    // With a step of 0.02 the first burst comes 0.02 after the shot, not at once, and the twelfth
    // at 0.24.
    for (size_t k = 0; k < burstTimes_.size(); ++k)
        EXPECT_NEAR(burstTimes_[k] - start, 0.02 * static_cast<double>(k + 1), 1e-9) << "burst " << k;
    // The first burst pays 20 and each later one 10 more, up to 130 for the twelfth: 10 * 90 =
    // 900. The repeated entry earns nothing.
    EXPECT_EQ(mainscript::Score(), 10 * (2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13));
}

TEST_F(MatchTest, ColourBoostShotBurstsWithOneNeighbourAndItsChain) {
    Place(0, 0, code::kRed);
    Place(0, 1, code::kRed);
    Place(0, 2, code::kRed);
    Place(0, 6, code::kBlue);
    Ball* shot = Place(1, 0, code::kBlue);
    shot->colorBoost = true;
    shot->DestroyMatchColors();
    FinishTurn();
    EXPECT_EQ(CountOnBoard(ItemColor::RED), 0);
    EXPECT_EQ(CountOnBoard(ItemColor::BLUE), 1) << "the far blue bubble is not part of the group";
    // Three reds and the blue shot itself: the shot touches (0, 0) and (0, 1), and the chain
    // carries on to (0, 2).
    EXPECT_EQ(bursts_.size(), 4u);
}

TEST_F(MatchTest, ColourBoostNeedsOnlyTwo) {
    Place(0, 0, code::kRed);
    Ball* shot = Place(1, 0, code::kBlue);
    shot->colorBoost = true;
    shot->DestroyMatchColors();
    FinishTurn();
    EXPECT_EQ(bursts_.size(), 2u);
}

TEST_F(MatchTest, UnbreakableAndShellsAreNeverPartOfAGroup) {
    Place(0, 0, code::kRed);
    Place(0, 1, code::kUnbreakable);
    Place(0, 2, code::kShellRed);
    Ball* shot = Place(1, 1, code::kRed);  // touches (0, 1) and (0, 2) only
    shot->DestroyMatchColors();
    // The 1 is the shot itself; neither the unbreakable neighbour nor the red shell adds to it.
    EXPECT_EQ(session().countOfPreparedToDestroy, 1);
    FinishTurn();
    EXPECT_TRUE(bursts_.empty());
}

}  // namespace
