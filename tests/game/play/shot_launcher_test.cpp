// The launcher queue (launch slot, next slot, third slot with the extra-slot boost), the swap of the two
// front bubbles, and the release band.
#include "shot_fixture.h"

namespace {

// Drives the launcher through status changes, pointer taps and ChangeBoost, and reads the result
// from the bubbles its slots hold. Bubbles are compared by pointer before and after a step, which
// tells one that moved up the queue from one newly dealt. StartPlaying comes before a shot or a
// swap, since a bubble may be fired only once its newBall flag is set, and a test that looks at
// the refilled queue first lets the turn end.
class ShotLauncherTest : public ShotTest {
protected:
    // Row 0 full of blue and red: two colours in play.
    const std::string kRow = "1 3 1 3 1 3 1 3 1 3 1\n";
};

TEST_F(ShotLauncherTest, TheQueueFillsTheLaunchSlotFromTheNextSlotAndDealsAnother) {
    BuildShot(LevelText(kRow));
    Ball* ready = StartPlaying();
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(session().lauchingBall.Get(), ready);
    EXPECT_TRUE(ready->NotSorting) << "held without adoption";
    EXPECT_EQ(ready->Position(), LaunchPoint());
    ASSERT_NE(NextBall(), nullptr) << "a new bubble is dealt into the next slot";
    EXPECT_TRUE(NextBall()->NotSorting);
    EXPECT_FALSE(NextBall()->newBall) << "only the launch bubble may be fired";
    EXPECT_EQ(ThirdBall(), nullptr) << "the third slot is closed without the boost";
    EXPECT_FALSE(engine().Find(Square::kThirdSlot)->Child(0)->ActiveSelf());
    // The order is checked relative to the next bubble, because the launch slot adds its raise on
    // top of the order a waiting bubble has.
    EXPECT_EQ(ready->Picture()->sortingOrder,
              NextBall()->Picture()->sortingOrder + LauncherSlot::kLaunchOrderRaise);
}

TEST_F(ShotLauncherTest, WithOneMoveLeftNoBubbleIsDealtIntoTheNextSlotAndTheSwapIsRefused) {
    BuildShot(LevelText(kRow, 2));
    Ball* first = StartPlaying();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(NextBall(), nullptr);
    // Stands in for the aim line's prediction, so the shot stops at this bubble and the turn can
    // end.
    session().BallOnLine[0] = At(0, 5);
    Tap({0, 2});
    // The move is spent at the release, not at the landing: 2 - 1 = 1.
    ASSERT_FLOAT_EQ(LevelData::LimitAmount(), 1);
    ASSERT_TRUE(RunUntilTurnOver());
    ASSERT_TRUE(RunUntil([this] { return LaunchBall() && LaunchBall()->newBall; }, 2.0));
    // Half a second or so of extra frames gives a wrongly dealt bubble time to show up in the
    // empty slot.
    Frames(30);
    EXPECT_EQ(NextBall(), nullptr) << "the last move needs no next bubble";

    Ball* last = LaunchBall();
    session().ChangeBoost();
    EXPECT_FALSE(Square::waitForAnim);
    EXPECT_EQ(LaunchBall(), last);
}

TEST_F(ShotLauncherTest, TheExtraSlotBoostOpensTheThirdSlotOnlyWithMoreThanTwoMovesLeft) {
    struct Case {
        int moves;
        bool thirdDealt;
    };
    // The boost alone opens the slot, in both cases; the number of moves decides only whether a
    // bubble is dealt into it. With 2 moves the launch and next slots already hold enough bubbles,
    // with 3 the third one is needed.
    for (const Case c : {Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.moves);
        Reload();
        // Has to follow Reload, which resets the boosts both in TearDown and in SetUp.
        BoostVariables::ExtraSwitchBallsBoost = true;
        BuildShot(LevelText(kRow, c.moves));
        GameEvent::SetStatus(GameState::Playing);
        // A fixed wait, because the first case expects no bubble and so has no event to wait for.
        Frames(60);
        EXPECT_TRUE(engine().Find(Square::kThirdSlot)->Child(0)->ActiveSelf()) << "the decoration shows";
        EXPECT_TRUE(Slot(Square::kThirdSlot)->enabledWheel);
        EXPECT_EQ(ThirdBall() != nullptr, c.thirdDealt);
        if (ThirdBall()) {
            EXPECT_EQ(ThirdBall()->Picture()->sortingOrder, LauncherSlot::kThirdOrder);
        }
    }
}

TEST_F(ShotLauncherTest, WithTheBoostTheNextSlotIsFedFromTheThirdSlot) {
    BoostVariables::ExtraSwitchBallsBoost = true;
    BuildShot(LevelText(kRow));
    Ball* ready = StartPlaying();
    ASSERT_NE(ready, nullptr);
    // The launch slot can be ready before the two behind it are filled, so the test waits for both
    // before it remembers the third bubble.
    ASSERT_TRUE(RunUntil([this] { return NextBall() && ThirdBall(); }, 2.0));
    Ball* third = ThirdBall();
    session().BallOnLine[0] = At(0, 5);
    Tap({0, 2});
    ASSERT_TRUE(RunUntilTurnOver());
    Frames(40);
    EXPECT_EQ(NextBall(), third) << "the third bubble moved up to the next slot";
    EXPECT_EQ(third->Position(), engine().Find(Square::kNextSlot)->Position());
    EXPECT_EQ(third->Picture()->sortingOrder, LauncherSlot::kNextOrder);
    EXPECT_NE(ThirdBall(), nullptr) << "and a new one was dealt behind it";
}

TEST_F(ShotLauncherTest, TheSwapExchangesTheTwoFrontBubbles) {
    BuildShot(LevelText(kRow));
    Ball* front = StartPlaying();
    Ball* waiting = NextBall();
    ASSERT_NE(waiting, nullptr);
    // Both orders are noted before the swap, since they change hands within the call.
    const int frontOrder = front->Picture()->sortingOrder;
    const int waitingOrder = waiting->Picture()->sortingOrder;

    session().ChangeBoost();
    EXPECT_TRUE(Square::waitForAnim) << "the queue is frozen while the bubbles move";
    EXPECT_FALSE(front->newBall);
    // Slots, lauchingBall and sorting orders are exchanged at once; only the positions and the new
    // front bubble's newBall flag wait for the movement to end.
    EXPECT_EQ(LaunchBall(), waiting);
    EXPECT_EQ(NextBall(), front);
    EXPECT_EQ(session().lauchingBall.Get(), waiting);
    EXPECT_EQ(front->Picture()->sortingOrder, waitingOrder);
    EXPECT_EQ(waiting->Picture()->sortingOrder, frontOrder);

    Advance(bouncer::kMoveTime + 0.05);
    EXPECT_FALSE(Square::waitForAnim);
    EXPECT_TRUE(waiting->newBall) << "the new launch bubble is ready on arrival";
    EXPECT_EQ(waiting->Position(), LaunchPoint());
    EXPECT_EQ(front->Position(), engine().Find(Square::kNextSlot)->Position());
    // The queue runs again by now, so these frames would reveal a bubble dealt over the one
    // swapped in.
    Frames(10);
    EXPECT_EQ(NextBall(), front) << "the next slot keeps the bubble it was given";
}

TEST_F(ShotLauncherTest, TheSwapIsRefusedForAPowerUpBubbleOutsidePlayingAndWhileOneRuns) {
    BuildShot(LevelText(kRow));
    Ball* front = StartPlaying();
    Ball* waiting = NextBall();

    front->PowerUp(Powerups::FIRE);
    session().ChangeBoost();
    EXPECT_EQ(LaunchBall(), front) << "a power-up bubble stays in the launch slot";
    EXPECT_FALSE(Square::waitForAnim);
    // Clears the power-up, so that the next refusal can come only from the Pause status.
    front->PowerUp(Powerups::NONE);

    GameEvent::SetStatus(GameState::Pause);
    session().ChangeBoost();
    EXPECT_EQ(LaunchBall(), front);
    GameEvent::SetStatus(GameState::Playing);

    session().ChangeBoost();
    ASSERT_EQ(LaunchBall(), waiting);
    // No time has passed since the first swap, so it is still running; a second one let through
    // would put `front` back into the launch slot.
    session().ChangeBoost();
    EXPECT_EQ(LaunchBall(), waiting) << "a second swap waits for the first to finish";
}

TEST_F(ShotLauncherTest, OnlyAReleaseInsideTheBandLaunchesAndSpendsAMove) {
    struct Case {
        float y;
        bool launches;
    };
    // The cases close in on both edges: the lower one lies between -2.5 and -2.4, the upper one
    // between 5.9 and 6.0. A launch takes the moves from 30 to 29, a refused release leaves them
    // at 30.
    for (const Case c : {Case{-2.5f, false}, Case{-2.4f, true}, Case{5.9f, true}, Case{6.0f, false}}) {
        SCOPED_TRACE(c.y);
        Reload();
        BuildShot(LevelText(kRow));
        Ball* shot = StartPlaying();
        const float moves = LevelData::LimitAmount();
        // The camera shows y up to 6.5: every case is a point on the screen.
        Tap({0.5f, c.y});
        EXPECT_EQ(shot->setTarget, c.launches);
        EXPECT_FLOAT_EQ(LevelData::LimitAmount(), c.launches ? moves - 1 : moves);
        EXPECT_EQ(GameEvent::Status(), c.launches ? GameState::BlockedGame : GameState::Playing);
    }
}

TEST_F(ShotLauncherTest, NoReleaseIsTakenDuringAnotherTurnOrOutsidePlaying) {
    BuildShot(LevelText(kRow));
    Ball* shot = StartPlaying();
    GameEvent::SetStatus(GameState::PrePlayBanner);
    Tap({0, 2});
    EXPECT_FALSE(shot->setTarget);
    GameEvent::SetStatus(GameState::Playing);

    // A plain object is enough here: a filled newBall2 is what marks a turn in progress.
    eng::Object* other = engine().CreateObject("other shot");
    session().newBall2 = other;
    Tap({0, 2});
    EXPECT_FALSE(shot->setTarget) << "one turn at a time";
    session().newBall2.Reset();

    // The same tap now fires, which shows that the two refusals came from the status and from
    // newBall2.
    Tap({0, 2});
    EXPECT_TRUE(shot->setTarget);
}

TEST_F(ShotLauncherTest, APressThatBeginsOverAWidgetFiresNothing) {
    BuildShot(LevelText(kRow));
    Ball* shot = StartPlaying();
    bool overWidget = true;
    // The hit test reads the local flag by reference, so the test can put the press over a widget
    // and the release beside it.
    input_->SetWidgetHitTest([&overWidget](eng::Vec2) { return overWidget; });
    PressAt({0, 2});
    overWidget = false;
    ReleaseAt({0, 2});
    EXPECT_FALSE(shot->setTarget) << "the press began on a button";
    // A refused press does not carry over: the next full tap fires.
    Tap({0, 2});
    EXPECT_TRUE(shot->setTarget);
}

}  // namespace
