// The aim line at a side wall: the contact point, the bounce direction, the bubble predicted after the
// bounce, and the short stub versus the long segment of the aim boost.
#include <ostream>
#include "aim_fixture.h"
#include "services/remote/game_remote_settings.h"

namespace {

class AimBounceTest : public AimTest {
protected:
    void AimAtWall(float degrees) {
        BuildAim(aim_level::kFourRows);
        PlaceInLaunchSlot(ItemColor::RED);
        PressAt(AimPoint(degrees));
    }
    eng::Vec2 Contact() { return Line(0).points[1]; }
    eng::Vec2 Bounce() { return Line(0).points[2] - Line(0).points[1]; }
};

struct WallCase {
    const char* name;
    float aimDegrees;     // from straight up, positive to the right
    float bounceDegrees;  // the second segment, from straight up
    friend void PrintTo(const WallCase& c, std::ostream* os) { *os << c.name; }
};

class AimWallTable : public AimBounceTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(AimWallTable, WallContactGivesThePointTheFlagAndTheBounce) {
    const WallCase c = GetParam();
    AimAtWall(c.aimDegrees);

    const float side = c.aimDegrees > 0 ? 1.0f : -1.0f;
    const eng::Vec2 p = session().collidingPoints[0];
    EXPECT_NEAR(p.x, side * kWallFace, 1e-3f) << "the contact lies on the wall's inner face";
    EXPECT_NEAR(FromVertical(p - launchPoint()), c.aimDegrees, 0.05f) << "the contact lies on the aim";
    EXPECT_EQ(Contact(), p);

    // After the wall the line meets the bottom row of the field.
    EXPECT_TRUE(session().touchTheBorder[0]);
    ASSERT_TRUE(session().BallOnLine[0]);
    EXPECT_FALSE(session().reverseMesh[0]);
    EXPECT_NEAR(FromVertical(Bounce()), c.bounceDegrees, 0.05f);
    EXPECT_NEAR(Bounce().Length(), DrawLineOptimal::kShortBounce, 1e-4f) << "the short stub";
    EXPECT_EQ(aim().GetAimPoints(), DrawLineOptimal::kShortAimPoints);
}

INSTANTIATE_TEST_SUITE_P(Walls, AimWallTable,
                         ::testing::Values(
                             // The right wall mirrors the path.
                             WallCase{"Right30", 30, -30}, WallCase{"Right40", 40, -40},
                             // The left wall sends it back 10 degrees flatter than the mirror image.
                             WallCase{"Left30", -30, 40}, WallCase{"Left40", -40, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AimBounceTest, TheAimBoostRunsTheBounceSegmentToThePredictedBubble) {
    BoostVariables::AimBoost = true;
    AimAtWall(-30);
    EXPECT_EQ(aim().GetAimPoints(), DrawLineOptimal::kLongAimPoints);
    Ball* target = session().BallOnLine[0].Get();
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(session().touchTheBorder[0]);
    EXPECT_NEAR(FromVertical(Bounce()), 40.0f, 0.05f);
    EXPECT_GT(Bounce().Length(), 1.5f) << "the full segment, not the stub";
    // The segment ends on the predicted bubble's box.
    const eng::Vec2 end = Line(0).points[2];
    const float half = grid::kBallBox / 2 + 1e-3f;
    EXPECT_LE(std::fabs(end.x - target->Position().x), half + grid::kWallBoxShift);
    EXPECT_LE(std::fabs(end.y - target->Position().y), half);
}

TEST_F(AimBounceTest, TheRemoteLongRangeSettingActsLikeTheAimBoost) {
    AimAtWall(30);
    ASSERT_NEAR(Bounce().Length(), DrawLineOptimal::kShortBounce, 1e-4f);
    aim().allwaysMaximumAimRange = true;
    MoveTo(AimPoint(31));
    EXPECT_EQ(aim().GetAimPoints(), DrawLineOptimal::kLongAimPoints);
    EXPECT_GT(Bounce().Length(), 1.5f);
}

TEST_F(AimBounceTest, TheDownloadedLongRangeSettingReachesTheLineWhenItStarts) {
    // The remote value in force when the aim line starts is copied into its own flag.
    struct Restore {
        ~Restore() { GameRemoteSettings::AllwaysMaximumAimRange = false; }
    } restore;
    GameRemoteSettings::AllwaysMaximumAimRange = true;
    AimAtWall(30);
    EXPECT_TRUE(aim().allwaysMaximumAimRange);
    EXPECT_EQ(aim().GetAimPoints(), DrawLineOptimal::kLongAimPoints);
    EXPECT_GT(Bounce().Length(), 1.5f) << "the full segment, not the stub";
}

TEST_F(AimBounceTest, ABounceThatMeetsNoBubbleLeavesNoTarget) {
    // An empty field: after the wall the ray meets nothing; the boosted line runs on to the far point,
    // the bounce vector of length 100 taken as a point.
    BoostVariables::AimBoost = true;
    BuildAim(fixture_level::kEmpty);
    PlaceInLaunchSlot(ItemColor::RED);
    PressAt(AimPoint(40));
    EXPECT_FALSE(session().BallOnLine[0]);
    EXPECT_FALSE(session().touchTheBorder[0]);
    const eng::Vec2 p = session().collidingPoints[0];
    EXPECT_NEAR(p.x, kWallFace, 1e-3f);
    EXPECT_EQ(Line(0).points[2], DrawLineOptimal::BounceVector(launchPoint(), p, 180));
    EXPECT_NEAR(FromVertical(Line(0).points[2]), -40.0f, 1e-3f);
}

TEST(AimBounceVector, TurnsClockwiseFromStraightUpByTheIncomingAngleAndTheOffset) {
    const eng::Vec2 s{0, -5};
    // A right-wall contact 30 degrees right of the vertical: 150 + 180 degrees clockwise.
    const eng::Vec2 right = DrawLineOptimal::BounceVector(s, s + eng::Vec2{0.5f, 0.8660254f} * 8, 180);
    EXPECT_NEAR(right.Length(), 100.0f, 1e-3f);
    EXPECT_NEAR(right.x, -50.0f, 1e-2f);
    EXPECT_NEAR(right.y, 86.60254f, 1e-2f);
    // A left-wall contact 30 degrees left of it: 30 + 10 degrees clockwise.
    const eng::Vec2 left = DrawLineOptimal::BounceVector(s, s + eng::Vec2{-0.5f, 0.8660254f} * 8, 10);
    EXPECT_NEAR(left.x, 100.0f * std::sin(40 * eng::kDegToRad), 1e-2f);
    EXPECT_NEAR(left.y, 100.0f * std::cos(40 * eng::kDegToRad), 1e-2f);
    // A contact at the start point itself has no incoming angle.
    const eng::Vec2 none = DrawLineOptimal::BounceVector(s, s, 0);
    EXPECT_NEAR(none.x, 0.0f, 1e-4f);
    EXPECT_NEAR(none.y, 100.0f, 1e-4f);
}

}  // namespace
