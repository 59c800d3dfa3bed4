// A TRIPLE bubble in the launch slot: three aim lines, 1.5 units to each side of the pointer, each with
// its own prediction.
#include "aim_fixture.h"

namespace {

// Powers up the launch bubble, presses once and compares the lines with the session's predictions
// by index: 0 is the main line, 1 the one to its right and 2 the one to its left. A plain bubble
// serves as the contrast, with only index 0 in use.
class AimTripleTest : public AimTest {
protected:
    void SetUp() override {
        AimTest::SetUp();
        BuildAim(aim_level::kFourRows);
    }
};

TEST_F(AimTripleTest, ATripleBubbleDrawsThreeLinesEachWithItsOwnTarget) {
    Ball* launch = PlaceInLaunchSlot(ItemColor::YELLOW);
    launch->PowerUp(Powerups::TRIPLE);
    const eng::Vec2 pointer{0.2f, 0.0f};
    PressAt(pointer);

    // With the pointer at x = 0.2 the three lines aim at x = 0.2, 1.7 and -1.3, in index order.
    const float offsets[DrawLineOptimal::kLines] = {0.0f, DrawLineOptimal::kTripleSpread,
                                                    -DrawLineOptimal::kTripleSpread};
    for (int n = 0; n < DrawLineOptimal::kLines; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(Shown(n));
        const eng::Vec2 aimed = pointer + eng::Vec2{offsets[n], 0};
        // All three lines leave from the same launch point, so the sideways shift of the aimed
        // point shows up as a different angle, compared here in degrees.
        EXPECT_NEAR(FromVertical(Line(n).points[1] - launchPoint()), FromVertical(aimed - launchPoint()),
                    0.05f);
        ASSERT_TRUE(session().BallOnLine[n]);
        EXPECT_FALSE(session().touchTheBorder[n]);
    }
    Ball* middle = session().BallOnLine[0].Get();
    Ball* right = session().BallOnLine[1].Get();
    Ball* left = session().BallOnLine[2].Get();
    EXPECT_GT(right->Position().x, middle->Position().x);
    EXPECT_LT(left->Position().x, middle->Position().x);
}

TEST_F(AimTripleTest, ExtraLinesAtAWallPredictTheirOwnBounce) {
    Ball* launch = PlaceInLaunchSlot(ItemColor::YELLOW);
    launch->PowerUp(Powerups::TRIPLE);
    PressAt(AimPoint(-35));
    // The left line and the main line meet the left wall; the right one runs into the field.
    EXPECT_TRUE(session().touchTheBorder[0]);
    EXPECT_TRUE(session().touchTheBorder[2]);
    EXPECT_NEAR(session().collidingPoints[2].x, -kWallFace, 1e-3f);
    EXPECT_GT(session().collidingPoints[2].y, -5.0f);
    // The left line aims 1.5 units further left at the same height, so it leans more and reaches
    // the wall before it has climbed as far as the main line.
    EXPECT_LT(session().collidingPoints[2].y, session().collidingPoints[0].y)
        << "the flatter line meets the wall lower";
}

TEST_F(AimTripleTest, APlainBubbleDrawsOnlyTheMainLine) {
    PlaceInLaunchSlot(ItemColor::YELLOW);
    PressAt({0, 0});
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(2));
    // The extra predictions stay empty too, not just the extra lines hidden.
    EXPECT_FALSE(session().BallOnLine[1]);
    EXPECT_FALSE(session().BallOnLine[2]);
}

}  // namespace
