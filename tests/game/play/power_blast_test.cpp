// The blast of FIRE (radius 2) and TRIPLE (radius 1): which bubbles it reaches, what survives it, and its
// visuals.

#include "power_fixture.h"

namespace {

class PowerBlast : public PowerTest {};

TEST_F(PowerBlast, ReachesItsCellAndTheRingsAround) {
    struct Case {
        int code;
        int reached;  // distinct cells, its own included
    };
    for (const Case& c : {Case{code::kFire, 19}, Case{code::kFire + 3, 7}}) {
        SCOPED_TRACE(c.code);
        BuildPower();
        const std::vector<eng::Ref<Ball>> field = FillRows(0, 7);
        Ball* power = Replace(4, 5, c.code);
        ASSERT_EQ(power->Type(), ItemTypes::Extra);
        const eng::Ref<Ball> powerRef(power);
        power->ExecutePowerup(Count());
        EXPECT_TRUE(power->executed);
        ASSERT_TRUE(RunUntil([this] { return calls_ == 1; }, 5.0)) << "the blast never completed";
        // The field itself less the replaced bubble, plus the power-up bubble.
        EXPECT_EQ(BurstCount(field) - 1 + (Burst(powerRef) ? 1 : 0), c.reached);
        // Bubbles out of reach keep their place: the corners and the rows below.
        EXPECT_FALSE(Burst(At(0, 0))) << "row 0 is out of reach";
        EXPECT_FALSE(Burst(At(7, 5))) << "row 7 is out of reach";
        EXPECT_FALSE(Burst(At(4, 0)));
        calls_ = 0;
    }
}

TEST_F(PowerBlast, UnbreakableInReachKeepsItsPlace) {
    BuildPower();
    FillRows(0, 7);
    Ball* rock = Replace(4, 6, code::kUnbreakable);
    Ball* fire = Replace(4, 5, code::kFire);
    const eng::Ref<Ball> rockRef(rock);
    fire->ExecutePowerup(Count());
    ASSERT_TRUE(RunUntil([this] { return calls_ == 1; }, 5.0));
    ASSERT_TRUE(rockRef);
    EXPECT_FALSE(rockRef->Destroyed());
    EXPECT_TRUE(rockRef->PictureShown()) << "its picture is shown again after the blast hid it";
    EXPECT_EQ(At(4, 6), rockRef.Get());
}

TEST_F(PowerBlast, ShowsItsVisualsWhileBurningAndRemovesThem) {
    BuildPower();
    FillRows(0, 7);
    Ball* fire = Replace(4, 5, code::kFire);
    fire->ExecutePowerup(Count());
    int most = 0;
    for (int i = 0; i < 120 && calls_ == 0; ++i) {
        Frames(1);
        most = std::max(most, CountNamed("FireEffect"));
    }
    ASSERT_EQ(calls_, 1);
    // One visual per listed cell: radius 2 lists some cells twice.
    EXPECT_GE(most, 19);
    Frames(1);
    EXPECT_EQ(CountNamed("FireEffect"), 0);
}

TEST_F(PowerBlast, GoesOffOnceAndNotWithoutACell) {
    BuildPower();
    FillRows(0, 3);
    Ball* fire = Replace(2, 5, code::kFire);
    fire->executed = true;
    fire->ExecutePowerup(Count());
    EXPECT_EQ(calls_, 1) << "an executed bubble completes at once";
    EXPECT_EQ(CountNamed("FireEffect"), 0);

    Ball* loose =
        board().createBall({0, 0}, ItemColor::RED, false, 0, LevelEditorBase::THIS->GetItem(code::kFire));
    loose->ExecutePowerup(Count());
    EXPECT_EQ(calls_, 2) << "a bubble without a cell completes at once";
    EXPECT_FALSE(loose->executed);
}

}  // namespace
