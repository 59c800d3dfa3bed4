// When the aim line is shown: the pointer held, the session Playing, the pointer above the lowest aiming
// height; hiding on release; no recomputation of the drawing while the pointer rests; texture scrolling.
#include "aim_fixture.h"

namespace {

// Drives the aim line through presses, moves, releases and session states, and checks what changes
// and what stays. Each test starts from the same four-row field with a green bubble in the launch
// slot, so a press straight up has a bubble to predict. Two kinds of state are read side by side:
// the lines on show, through Shown and Line, and the predictions held by the session in
// BallOnLine. They are independent, as hiding a line leaves its prediction in place.
class AimStateTest : public AimTest {
protected:
    void SetUp() override {
        AimTest::SetUp();
        BuildAim(aim_level::kFourRows);
        launch_ = PlaceInLaunchSlot(ItemColor::GREEN);
    }
    // The bubble in the launch slot, kept so that a test can power it up before the press.
    Ball* launch_ = nullptr;
};

TEST_F(AimStateTest, ReleasingHidesAllLinesAndKeepsThePredictions) {
    PressAt({0, 0});
    ASSERT_TRUE(Shown(0));
    Ball* predicted = session().BallOnLine[0].Get();
    ASSERT_NE(predicted, nullptr);
    // Released below the lowest aiming height, where a release launches nothing.
    MoveTo({0, -4});
    ReleaseAt({0, -4});
    EXPECT_FALSE(aim().draw);
    for (int n = 0; n < DrawLineOptimal::kLines; ++n) EXPECT_FALSE(Shown(n)) << n;
    EXPECT_EQ(session().BallOnLine[0].Get(), predicted) << "the shot reads them after the release";
}

TEST_F(AimStateTest, NoLineBelowTheLowestAimingHeight) {
    // The pointer heights below lie 0.01 under, over and again under this limit, so the switch has
    // to happen within that narrow band.
    const float lowest = session().lowerLineAngle;
    PressAt({0.5f, lowest - 0.01f});
    EXPECT_TRUE(aim().draw);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(session().BallOnLine[0]) << "no prediction is made";

    MoveTo({0.5f, lowest + 0.01f});
    EXPECT_TRUE(Shown(0));
    Ball* predicted = session().BallOnLine[0].Get();
    ASSERT_NE(predicted, nullptr);

    MoveTo({-0.5f, lowest - 0.01f});
    EXPECT_FALSE(Shown(0));
    EXPECT_EQ(session().BallOnLine[0].Get(), predicted) << "the last prediction stays";
}

TEST_F(AimStateTest, OnlyAPlayingSessionDrawsTheLine) {
    for (GameState state : {GameState::BlockedGame, GameState::Pause, GameState::WaitForPopup,
                            GameState::PrePlayBanner, GameState::WaitForTarget2}) {
        SCOPED_TRACE(static_cast<int>(state));
        GameEvent::SetStatus(state);
        PressAt({0, 0});
        EXPECT_TRUE(aim().draw);
        EXPECT_FALSE(Shown(0));
        EXPECT_FALSE(session().BallOnLine[0]);
        // Ends the press so that the next state gets its own, and does so low enough that the
        // bubble stays in the slot.
        ReleaseAt({0, -4});
    }
}

TEST_F(AimStateTest, OutsidePlayingAHeldLineKeepsWhatItShowed) {
    PressAt({0, 0});
    // A copy, not a reference, so later comparisons are against the old points even if the line
    // rewrites its own.
    const std::vector<eng::Vec2> shown = Line(0).points;
    Ball* predicted = session().BallOnLine[0].Get();
    GameEvent::SetStatus(GameState::BlockedGame);
    MoveTo(AimPoint(20));
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(Line(0).points, shown);
    EXPECT_EQ(session().BallOnLine[0].Get(), predicted);

    GameEvent::SetStatus(GameState::Playing);
    // One degree on from the last place, because a resting pointer would not bring a new drawing.
    MoveTo(AimPoint(21));
    EXPECT_NE(Line(0).points, shown);
}

TEST_F(AimStateTest, ARestingPointerKeepsTheDrawingButScrollsTheTexture) {
    PressAt({0, 0});
    const std::vector<eng::Vec2> shown = Line(0).points;
    const float offset = Line(0).textureOffset;
    // The field changes under the resting pointer: the drawing is not recomputed.
    engine().Destroy(&session().BallOnLine[0]->object());
    Frames(3);
    EXPECT_TRUE(aim().startAnim);
    EXPECT_EQ(Line(0).points, shown);
    EXPECT_NE(Line(0).textureOffset, offset);

    MoveTo({0.05f, 0});
    EXPECT_FALSE(aim().startAnim);
    EXPECT_NE(Line(0).points[1], shown[1]);
}

TEST_F(AimStateTest, PressingAgainWhereTheLastPressEndedDrawsTheLine) {
    PressAt({0, 0});
    ReleaseAt({0, 0});
    ASSERT_FALSE(Shown(0));
    PressAt({0, 0});
    EXPECT_TRUE(Shown(0)) << "a hidden line is drawn even when the pointer comes back to the same place";
}

TEST_F(AimStateTest, TheTextureScrollsByMoveSpeedAndWrapsAtMinusTen) {
    aim().moveSpeed = 1.5f;
    PressAt({0, 0});
    const float start = aim().textureOffset;
    Frames(30);
    // Each frame takes 1.5 / 60 = 0.025 off the offset, so 30 frames take off 0.75.
    EXPECT_NEAR(aim().textureOffset - start, -30 * 1.5f / 60, 1e-4f);
    EXPECT_FLOAT_EQ(Line(0).textureOffset, -aim().textureOffset) << "the dots run from the launcher outwards";

    // The next step would reach -9.99 - 0.025 = -10.015; past -10 the offset restarts at exactly 0
    // and the surplus 0.015 is dropped.
    aim().textureOffset = -9.99f;
    Frames(1);
    EXPECT_FLOAT_EQ(aim().textureOffset, 0.0f);
}

TEST_F(AimStateTest, ThreeLinesAdvanceTheSharedOffsetThreeTimesAFrame) {
    launch_->PowerUp(Powerups::TRIPLE);
    aim().moveSpeed = 1.0f;
    PressAt({0, 0});
    const float start = aim().textureOffset;
    Frames(10);
    // Each of the three lines takes 1 / 60 off per frame, so ten frames give -0.5, three times the
    // speed of a single line.
    EXPECT_NEAR(aim().textureOffset - start, -3 * 10 / 60.0f, 1e-4f);
    for (int n = 0; n < DrawLineOptimal::kLines; ++n)
        EXPECT_FLOAT_EQ(Line(n).textureOffset, -aim().textureOffset);
}

TEST_F(AimStateTest, TheLineWidthKeepsItsShareOfTheScreen) {
    PressAt({0, 0});
    // 36 pixels of a 720-pixel-wide screen, whatever the resolution.
    const eng::Camera* camera = eng::Camera::Main(engine());
    // The orthographic size is half the view's height, so doubling it and multiplying by the
    // aspect gives the width in world units; the line takes 5% of that.
    const float viewWidth = 2 * camera->orthographicSize * camera->aspect;
    EXPECT_NEAR(Line(0).width, 36.0f / 720.0f * viewWidth, 1e-3f);
}

}  // namespace
