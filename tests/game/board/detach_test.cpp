// The detachment pass: what falls, what hangs, when the pass runs, and falling bubbles.

#include "board_fixture.h"

namespace {

// Drives the detachment pass on boards built by hand. Each test starts on an empty, settled field
// in the Playing state, places bubbles with known links to row 0, and lets frames run until the
// pass has decided which of them fall. RunPass starts the pass directly, while the burst test lets
// a popped colour group lead to it. Placement comes first, because what falls depends on which
// bubbles are linked to row 0 at that moment.
class DetachTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Build(fixture_level::kEmpty);
        SettleField();
        GameEvent::SetStatus(GameState::Playing);
    }
    // Runs the detachment pass as the end of a turn does, to its end.
    void RunPass() {
        session().SeekAndDestroyAloneBall();
        // A failed ASSERT leaves only this helper, so the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(RunUntil([this] { return !session().DetachmentRunning(); }, 5));
    }
};

TEST_F(DetachTest, BubblesHangingOnlyFromABurstGroupFall) {
    Ball* left = Place(0, 0, code::kRed);
    Place(0, 1, code::kRed);
    Place(0, 2, code::kRed);
    Ball* hanging = Place(1, 1, code::kBlue);      // under (0, 1) and (0, 2)
    Ball* deeper = Place(2, 1, code::kBlue);       // under (1, 0) and (1, 1)
    Ball* rock = Place(2, 2, code::kUnbreakable);  // under (1, 1) and (1, 2)
    Ball* green = Place(0, 6, code::kGreen);
    Ball* greenBelow = Place(1, 6, code::kGreen);
    Ball* shot = Place(1, 0, code::kRed);
    (void)left;
    // The shot touches (0, 0) and (0, 1), so the four reds form one group. Once they burst, the
    // three bubbles below have no path to row 0, while the greens keep theirs through (0, 6).
    shot->DestroyMatchColors();
    ASSERT_TRUE(RunUntil([&] { return hanging->falling; }, 3));
    EXPECT_TRUE(deeper->falling);
    EXPECT_TRUE(rock->falling) << "an unbreakable bubble leaves the board by falling";
    EXPECT_FALSE(green->falling);
    EXPECT_FALSE(greenBelow->falling);
    EXPECT_EQ(hanging->object().Tag(), "Destroy");
    EXPECT_EQ(Cell(1, 1)->Busy(), nullptr);
    EXPECT_EQ(hanging->object().Parent(), nullptr) << "a falling bubble leaves the field";
    EXPECT_TRUE(session().destroyingBalls.Contains(hanging));
    EXPECT_EQ(mainscript::Score(), 20 + 30 + 40 + 50) << "the four reds score; falling bubbles do not";
}

TEST_F(DetachTest, FallenBubblesAreRemovedOutOfTheField) {
    Ball* loose = Place(3, 4, code::kBlue);
    // The Ref turns empty when the bubble is destroyed; the raw pointer would give no sign of it.
    const eng::Ref<Ball> ref(loose);
    RunPass();
    ASSERT_TRUE(ref);
    EXPECT_TRUE(loose->falling);
    ASSERT_TRUE(RunUntil([&] { return !ref; }, 6));
}

TEST_F(DetachTest, ABubbleNearTheCeilingNeverFalls) {
    Ball* alone = Place(0, 8, code::kBlue);
    Ball* loose = Place(2, 8, code::kBlue);
    RunPass();
    EXPECT_FALSE(alone->falling);
    EXPECT_TRUE(loose->falling);
}

TEST_F(DetachTest, TheWaitGrowsWithTheSizeOfTheBurst) {
    struct Case {
        int prepared;
        double wait;
    };
    // The cases fit a wait of 0.02 s per prepared bubble with a floor of 0.6 s: 30 gives exactly
    // 0.6, 40 gives 0.8 and 100 gives 2.0.
    for (const Case& c : {Case{5, 0.6}, Case{30, 0.6}, Case{40, 0.8}, Case{100, 2.0}}) {
        SCOPED_TRACE(c.prepared);
        Ball* loose = Place(4, 4, code::kBlue);
        session().countOfPreparedToDestroy = c.prepared;
        const double start = engine().clock().Time();
        session().SeekAndDestroyAloneBall();
        ASSERT_TRUE(RunUntil([&] { return loose->falling; }, 5));
        // The fall is noticed only between frames, so it may be seen up to a frame and a half
        // late, but never early.
        EXPECT_NEAR(engine().clock().Time() - start, c.wait, 1.5 / 60);
        EXPECT_GE(engine().clock().Time() - start, c.wait - 1e-9);
        ASSERT_TRUE(RunUntil([this] { return !session().DetachmentRunning(); }, 5));
    }
}

TEST_F(DetachTest, ThePassBindsBubblesToCellsAndHandsTheTurnBack) {
    Ball* ball = Place(0, 3, code::kBlue);
    // Empties the cell while its bubble stays in place, so the binding found after the pass must
    // have been made by the pass.
    Cell(0, 3)->busy.Reset();
    GameEvent::SetStatus(GameState::BlockedGame);
    session().newBall = &ball->object();
    session().newBall2 = &ball->object();
    session().SeekAndDestroyAloneBall();
    EXPECT_FALSE(session().newBall2) << "cleared when the pass starts";
    ASSERT_TRUE(RunUntil([this] { return !session().DetachmentRunning(); }, 5));
    EXPECT_EQ(Cell(0, 3)->Busy(), ball);
    EXPECT_FALSE(session().newBall);
    EXPECT_EQ(GameEvent::Status(), GameState::Playing);
    EXPECT_GE(session().arraycounter, 0);
}

TEST_F(DetachTest, AChainHangsThroughEveryLink) {
    // A zig-zag chain from row 0 down to row 9: every bubble hangs through the one above.
    std::vector<Ball*> chain;
    // Odd rows are shifted by half a cell, so bubbles of one column in neighbouring rows always
    // touch.
    for (int r = 0; r < 10; ++r) chain.push_back(Place(r, 5, code::kGreen));
    Ball* cut = chain[4];
    RunPass();
    for (Ball* b : chain) EXPECT_FALSE(b->falling);
    engine().Destroy(&cut->object());
    Frames(1);
    RunPass();
    for (int r = 0; r < 10; ++r) {
        // The bubble of row 4 has been destroyed, so its pointer must not be read.
        if (r == 4) continue;
        EXPECT_EQ(chain[static_cast<size_t>(r)]->falling, r > 4) << "row " << r;
    }
}

}  // namespace
