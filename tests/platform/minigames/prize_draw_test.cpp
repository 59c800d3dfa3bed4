// The weighted prize draw and the wheel's motion: the numbers the mini-games stand on.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "engine/core/random.h"
#include "platform/minigames/prize_draw.h"
#include "platform/minigames/wheel_spin.h"

namespace {

using plat::DrawPrize;
using plat::SlotAt;
namespace spin = plat::wheel_spin;

// Checks the arithmetic beneath the mini-games without an engine. The draw lays the weights end to
// end on a line, and the slot in which a point falls wins. The wheel functions work in degrees:
// StopAngle picks the final angle for a slot, SlotUnderPointer reads the slot back from an angle,
// Ease shapes the movement between start and stop, and EdgesBetween counts the pegs passed. Stop
// angle and slot are tested against each other, since a disagreement would show one prize and pay
// another.
TEST(PrizeDraw, PointsFallInTheSlotsLaidEndToEndSkippingThoseThatCannotWin) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Only 2, 1 and 3 take up room: slot 0 covers 0 to 2, slot 4 covers 2 to 3 and slot 5 covers 3
    // to 6. A point on a border belongs to the slot that begins there.
    const std::vector<float> w{2, 0, -5, nan, 1, 3};
    EXPECT_EQ(SlotAt(w, 0), 0);
    EXPECT_EQ(SlotAt(w, 1.99f), 0);
    EXPECT_EQ(SlotAt(w, 2), 4) << "zero, negative and NaN weights hold no room";
    EXPECT_EQ(SlotAt(w, 2.5f), 4);
    EXPECT_EQ(SlotAt(w, 3), 5);
    EXPECT_EQ(SlotAt(w, 6), 5) << "the top of the range belongs to the last slot that can win";
    EXPECT_EQ(SlotAt(std::vector<float>{0, 0}, 0), -1);
}

TEST(PrizeDraw, NoSlotThatCanWinDrawsNothing) {
    eng::Random r(1);
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(DrawPrize(std::vector<float>{}, r), -1);
    EXPECT_EQ(DrawPrize(std::vector<float>{0, -1}, r), -1);
    // With the infinite weight left out, slot 2 is the only one that can win, so the result is
    // certain.
    EXPECT_EQ(DrawPrize(std::vector<float>{inf, 0, 1}, r), 2) << "an infinite weight is no weight";
}

TEST(PrizeDraw, DrawsFollowTheWeightsAndReplayFromTheSeed) {
    const std::vector<float> w{50, 30, 0, 20};
    // Both generators start from the same seed and draw in step, so the first difference stops the
    // test.
    eng::Random a(42), b(42);
    std::array<int, 4> counts{};
    for (int i = 0; i < 20000; ++i) {
        const int slot = DrawPrize(w, a);
        ASSERT_EQ(slot, DrawPrize(w, b)) << "the same seed draws the same prizes";
        ++counts[static_cast<size_t>(slot)];
    }
    // Over 20000 draws the share of an even chance typically strays by about 0.0035, so 0.02
    // leaves wide room for chance but still catches wrong weights.
    EXPECT_NEAR(counts[0] / 20000.0, 0.5, 0.02);
    EXPECT_NEAR(counts[1] / 20000.0, 0.3, 0.02);
    EXPECT_EQ(counts[2], 0);
    EXPECT_NEAR(counts[3] / 20000.0, 0.2, 0.02);
}

// One spin to be planned: the starting angle, the slot wanted out of count, the whole turns to
// make first, and the offset from the slot's middle as a share of its width.
struct StopCase {
    const char* name;
    double from;
    int slot, count, turns;
    double offset;
};
void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class WheelStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(WheelStop, LandsOnTheSlotAfterTheWholeTurnsGoingForward) {
    const StopCase& c = GetParam();
    const double to = spin::StopAngle(c.from, c.slot, c.count, c.turns, c.offset);
    EXPECT_EQ(spin::SlotUnderPointer(to, c.count), c.slot);
    // Five turns must give at least 1800 degrees and less than 2160: the wheel goes forward and
    // adds only what it needs to reach the slot.
    EXPECT_GE(to - c.from, 360.0 * c.turns);
    EXPECT_LT(to - c.from, 360.0 * (c.turns + 1));
}

// The offsets of 0.45 lie close to a slot's edge, where a rounding error would tip the result into
// the neighbour. An offset of 3.0 would land three slots away if it were not limited.
INSTANTIATE_TEST_SUITE_P(Stops, WheelStop,
                         ::testing::Values(StopCase{"FirstSlotFromRest", 0, 0, 8, 5, 0},
                                           StopCase{"LastSlotNearItsEdge", 0, 7, 8, 5, 0.45},
                                           StopCase{"FromAnOddAngle", 1234.5, 3, 8, 4, -0.45},
                                           StopCase{"OffsetBeyondTheEdgeIsClamped", 10, 2, 8, 5, 3.0},
                                           StopCase{"NegativeStart", -95, 5, 6, 3, 0.2},
                                           StopCase{"NoWholeTurns", 300, 1, 3, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WheelSpin, EveryAngleShowsTheSlotDrawnThere) {
    // Slot s fills [s·45°, (s+1)·45°) of the wheel; turning the wheel by θ brings the point −θ to the top.
    EXPECT_EQ(spin::SlotUnderPointer(0, 8), 0);
    // Turning by -50 brings the point at 50 degrees to the top, which lies in slot 1. Turning by
    // 10 brings up -10, that is 350 degrees, in slot 7.
    EXPECT_EQ(spin::SlotUnderPointer(-50, 8), 1);
    EXPECT_EQ(spin::SlotUnderPointer(10, 8), 7);
    EXPECT_EQ(spin::SlotUnderPointer(360 * 3 + 10, 8), 7);
    // A wheel without slots answers 0 instead of dividing by zero.
    EXPECT_EQ(spin::SlotUnderPointer(5, 0), 0);
}

TEST(WheelSpin, TheSpinSlowsToAStopAndPassesAPegAtEverySlotEdge) {
    EXPECT_EQ(spin::Ease(-1), 0);
    EXPECT_EQ(spin::Ease(0), 0);
    EXPECT_EQ(spin::Ease(1), 1);
    EXPECT_EQ(spin::Ease(2), 1);
    // The first step has nothing before it to compare with, so lastStep starts at 1, the length of
    // the whole way.
    double last = 0, lastStep = 1;
    for (int i = 1; i <= 100; ++i) {
        const double e = spin::Ease(i / 100.0), step = e - last;
        EXPECT_GT(step, 0) << "it never stops or turns back before the end";
        // The tiny allowance absorbs floating-point rounding where neighbouring steps are almost
        // equal.
        EXPECT_LT(step, lastStep + 1e-12) << "it only ever slows down";
        last = e;
        lastStep = step;
    }
    EXPECT_GT(spin::Ease(0.5), 0.9) << "most of the way goes by fast";
    // With eight slots there is an edge every 45 degrees, so two turns pass 16. Both 0 and 720 are
    // edges, yet only one of them is counted, so a peg on the border of two frames does not click
    // twice.
    EXPECT_EQ(spin::EdgesBetween(0, 360 * 2, 8), 16);
    EXPECT_EQ(spin::EdgesBetween(1, 44, 8), 0);
    EXPECT_EQ(spin::EdgesBetween(44, 46, 8), 1);
}

}  // namespace
