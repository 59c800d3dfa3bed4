// The aim line's predictions without a wall: the bubble it meets, the free top cell at the ceiling, and
// the borders it passes over.
#include "aim_fixture.h"

namespace {

class AimPredictionTest : public AimTest {};

TEST_F(AimPredictionTest, StraightUpPredictsTheBubbleAboveAndEndsOnIt) {
    BuildAim(aim_level::kFourRows);
    PlaceInLaunchSlot(ItemColor::RED);
    PressAt({0, 0});

    Ball* target = session().BallOnLine[0].Get();
    ASSERT_NE(target, nullptr) << "no bubble predicted";
    EXPECT_EQ(target->square.Get(), Cell(3, 5)) << "the lowest bubble straight above the launcher";
    EXPECT_FALSE(session().touchTheBorder[0]);
    EXPECT_FALSE(session().reverseMesh[0]);

    // Both points after the launch point are the contact point on the bubble's box: no bounce segment.
    ASSERT_TRUE(Shown(0));
    ASSERT_EQ(Line(0).points.size(), 3u);
    const eng::Vec2 contact = Line(0).points[1];
    EXPECT_EQ(Line(0).points[0], launchPoint());
    EXPECT_EQ(Line(0).points[2], contact);
    EXPECT_NEAR(contact.x, 0.0f, 1e-3f);
    EXPECT_NEAR(contact.y, target->Position().y - grid::kBallBox / 2, 1e-3f);
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(2));
}

TEST_F(AimPredictionTest, FollowingThePointerRetargetsTheLine) {
    BuildAim(aim_level::kFourRows);
    PlaceInLaunchSlot(ItemColor::BLUE);
    PressAt({0, 0});
    Ball* first = session().BallOnLine[0].Get();
    MoveTo(AimPoint(15));
    Ball* second = session().BallOnLine[0].Get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_GT(second->Position().x, first->Position().x);
    // The first segment points where the pointer is.
    EXPECT_NEAR(FromVertical(Line(0).points[1] - Line(0).points[0]), 15.0f, 0.05f);
}

TEST_F(AimPredictionTest, ReachingTheCeilingPredictsTheFreeTopCellAbove) {
    BuildAim(fixture_level::kEmpty);
    PlaceInLaunchSlot(ItemColor::GREEN);
    PressAt({0, 0});

    EXPECT_EQ(session().reverseMesh[0].Get(), Cell(0, 5));
    EXPECT_FALSE(session().BallOnLine[0]);
    EXPECT_FALSE(session().touchTheBorder[0]);
    const eng::Vec2 ceiling = session().collidingPoints[0];
    EXPECT_NEAR(ceiling.x, 0.0f, 1e-3f);
    EXPECT_NEAR(ceiling.y, session().TopBorder->Position().y - 0.1f, 1e-3f) << "the ceiling's lower face";
    EXPECT_EQ(Line(0).points[1], ceiling);
}

TEST_F(AimPredictionTest, TheTopCellSkipsABusyCellOnTheWay) {
    // Row 0: column 5 holds a bubble, columns 4 and 6 are free. A line just right of x = 0 slips past the
    // bubble's box to the ceiling while crossing the boxes of both cells 5 and 6.
    BuildAim(aim_level::kGappedTop);
    ASSERT_NE(At(0, 5), nullptr);
    ASSERT_EQ(At(0, 6), nullptr);
    PlaceInLaunchSlot(ItemColor::BLUE);
    PressAt({0.1f, 0});

    ASSERT_FALSE(session().BallOnLine[0]) << "the line should reach the ceiling";
    EXPECT_EQ(session().reverseMesh[0].Get(), Cell(0, 6));
}

TEST_F(AimPredictionTest, AimingAtABubbleClearsAnEarlierTopCell) {
    BuildAim(aim_level::kGappedTop);
    PlaceInLaunchSlot(ItemColor::BLUE);
    PressAt({0.1f, 0});
    ASSERT_TRUE(session().reverseMesh[0]);
    MoveTo({0, 0});
    EXPECT_EQ(session().BallOnLine[0].Get(), At(0, 5));
    EXPECT_FALSE(session().reverseMesh[0]);
}

TEST_F(AimPredictionTest, GameOverAndRoundedLevelBordersArePassedOver) {
    for (const char* name : {"GameOverBorder", "borderForRoundedLevels"}) {
        SCOPED_TRACE(name);
        BuildAim(aim_level::kFourRows);
        MakeBorderBar(name, -1.0f);
        PlaceInLaunchSlot(ItemColor::RED);
        PressAt({0, 0});
        EXPECT_EQ(session().BallOnLine[0].Get(), Cell(3, 5)->Busy());
        EXPECT_GT(Line(0).points[1].y, 2.0f) << "the line stopped at " << name;
    }
}

TEST_F(AimPredictionTest, AnyOtherBorderStopsTheLine) {
    BuildAim(aim_level::kFourRows);
    MakeBorderBar("Barrier", -1.0f);
    PlaceInLaunchSlot(ItemColor::RED);
    PressAt({0, 0});
    EXPECT_NEAR(session().collidingPoints[0].y, -1.1f, 1e-3f);
    EXPECT_NEAR(Line(0).points[1].y, -1.1f, 1e-3f);
}

}  // namespace
