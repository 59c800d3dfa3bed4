// The landing rule: a plain shot sets off the power-ups next to it, a shot with a power-up only its own.

#include "power_fixture.h"

namespace {

constexpr int kTriple = code::kFire + 3;

class PowerLanding : public PowerTest {};

TEST_F(PowerLanding, APlainShotSetsOffEveryPowerUpNextToIt) {
    BuildPower();
    FillRows(0, 3);
    // Row 4 is unshifted: the cells above (4, 5) are (3, 4) and (3, 5).
    Ball* left = Replace(3, 4, kTriple);
    Ball* right = Replace(3, 5, kTriple);
    const eng::Ref<Ball> l(left), r(right);
    Ball* shot = Place(4, 5, code::kBlue);
    shot->newBall = true;
    session().connectNearBallsGlobal();

    shot->ExecutPowerupsAround(Count());
    EXPECT_TRUE(left->executed);
    EXPECT_TRUE(right->executed);
    ASSERT_TRUE(RunUntil([this] { return calls_ == 2; }, 5.0)) << "the completion runs once per power-up";
    Frames(30);
    EXPECT_EQ(calls_, 2);
}

TEST_F(PowerLanding, AShotWithAPowerUpSetsOffOnlyItsOwn) {
    BuildPower();
    FillRows(0, 3);
    Ball* shot = Place(4, 5, code::kBlue);
    shot->newBall = true;
    shot->PowerUp(Powerups::GROW);
    ASSERT_EQ(shot->Type(), ItemTypes::Extra) << "a power-up gives the bubble its Extra kind";
    // Next to the shot, out of the growth's column.
    Ball* neighbour = Replace(3, 4, kTriple);
    const eng::Ref<Ball> neighbourRef(neighbour);
    const eng::Ref<Ball> grown(At(3, 5));
    session().connectNearBallsGlobal();

    shot->ExecutPowerupsAround(Count());
    EXPECT_TRUE(shot->executed);
    ASSERT_TRUE(RunUntil([&] { return Burst(grown); }, 5.0)) << "the shot's own growth runs";
    Advance(1.0);
    ASSERT_TRUE(neighbourRef);
    EXPECT_FALSE(neighbourRef->executed) << "the neighbour's power-up is not set off by the landing";
    EXPECT_FALSE(neighbourRef->destroyStarted);
}

TEST_F(PowerLanding, APlainShotWithNothingNextToItCompletesAtOnce) {
    BuildPower();
    FillRows(0, 3);
    Ball* shot = Place(4, 5, code::kBlue);
    session().connectNearBallsGlobal();
    shot->ExecutPowerupsAround(Count());
    EXPECT_EQ(calls_, 1);
}

}  // namespace
