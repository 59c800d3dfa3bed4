// The wash of WATER: the whole row bursts, unbreakable bubbles and shells included, a second WATER
// bubble in the row does not wash again, other power-ups in the row go off, and the last shot bursts.

#include "power_fixture.h"

namespace {

constexpr int kWater = code::kFire + 2;
constexpr int kTriple = code::kFire + 3;

class PowerWash : public PowerTest {
protected:
    std::vector<eng::Ref<Ball>> Row(int r) {
        std::vector<eng::Ref<Ball>> row;
        for (int c = 0; c < creatorBall::columns; ++c) row.emplace_back(At(r, c));
        return row;
    }
};

TEST_F(PowerWash, BurstsTheWholeRowButWashesOnce) {
    BuildPower();
    FillRows(0, 5);
    Replace(3, 1, code::kUnbreakable);
    Replace(3, 2, code::kShellRed);
    Ball* second = Replace(3, 8, kWater);
    Ball* water = Replace(3, 4, kWater);
    ASSERT_EQ(water->PowerUp(), Powerups::WATER);
    const std::vector<eng::Ref<Ball>> row = Row(3);
    const std::vector<eng::Ref<Ball>> above = Row(2);
    const std::vector<eng::Ref<Ball>> below = Row(4);
    const eng::Ref<Ball> secondRef(second);

    water->ExecutePowerup(Count());
    int most = 0;
    for (int i = 0; i < 240 && calls_ == 0; ++i) {
        Frames(1);
        most = std::max(most, CountNamed("WaterEffect"));
    }
    ASSERT_EQ(calls_, 1) << "the wash never completed";
    Frames(1);
    EXPECT_EQ(BurstCount(row), creatorBall::columns) << "every bubble of the row, the unbreakable included";
    EXPECT_FALSE(secondRef) << "the second WATER bubble bursts";
    // Row 3 from column 14 down to column 0 (the far end is clamped first): 15 cells, one wave each,
    // the cells past the edge repeating column 10. A second wash would have placed more.
    EXPECT_EQ(most, 15);
    EXPECT_EQ(BurstCount(above), 0);
    EXPECT_EQ(BurstCount(below), 0);
    EXPECT_EQ(CountNamed("WaterEffect"), 0) << "the waves are removed";
}

TEST_F(PowerWash, OtherPowerUpsInTheRowGoOffAndTheLastShotBursts) {
    BuildPower();
    FillRows(0, 6);
    Replace(3, 9, kTriple);
    Ball* water = Replace(3, 2, kWater);
    Ball* shot = At(6, 5);
    const eng::Ref<Ball> shotRef(shot);
    session().latestLaunchedBall = shot;
    const eng::Ref<Ball> nearTriple(At(2, 9));

    water->ExecutePowerup(Count());
    ASSERT_TRUE(RunUntil([this] { return calls_ == 1; }, 5.0));
    ASSERT_TRUE(RunUntil([&] { return Burst(nearTriple); }, 3.0))
        << "the TRIPLE in the row blasts its neighbours";
    EXPECT_TRUE(Burst(shotRef)) << "the last launched shot bursts";
}

TEST_F(PowerWash, AShotWashesTheRowAboveIt) {
    BuildPower();
    FillRows(0, 4);
    Ball* water = Replace(5, 5, kWater);
    water->newBall = true;
    const std::vector<eng::Ref<Ball>> above = Row(4);
    const eng::Ref<Ball> row3(At(3, 5));
    water->ExecutePowerup(Count());
    ASSERT_TRUE(RunUntil([this] { return calls_ == 1; }, 5.0));
    EXPECT_EQ(BurstCount(above), creatorBall::columns);
    EXPECT_FALSE(Burst(row3));
}

}  // namespace
