// The growth of GROW: leaves grow one after another up the column, then the bubbles under them burst.

#include "power_fixture.h"

namespace {

// Sets off a GROW bubble in a filled field, steps frames until the Count callback raises calls_,
// then checks which bubbles burst. The bubbles are held as eng::Ref taken beforehand, because a
// burst one may be gone by the time it is checked.
constexpr int kGrow = code::kFire + 1;

class PowerGrow : public PowerTest {};

TEST_F(PowerGrow, GrowsUpTheColumnToTheCeiling) {
    struct Case {
        int row;
        std::vector<int> rows;  // rows of column 5 whose bubbles burst
    };
    // The growth covers at most seven rows: from row 9 it takes 8 to 2 and leaves 1 and 0, from
    // row 4 the ceiling ends it. In row 0 only the bubble itself bursts.
    for (const Case& c :
         {Case{4, {3, 2, 1, 0}}, Case{1, {0}}, Case{0, {0}}, Case{9, {8, 7, 6, 5, 4, 3, 2}}}) {
        SCOPED_TRACE(c.row);
        BuildPower();
        FillRows(0, 9);
        Ball* grow = Replace(c.row, 5, kGrow);
        std::vector<eng::Ref<Ball>> column;
        for (int r = 0; r < 10; ++r) column.emplace_back(At(r, 5));
        const eng::Ref<Ball> side(At(std::max(c.row - 1, 0), 3));

        grow->ExecutePowerup(Count());
        int leaves = 0;
        bool oneByOne = true;
        // Single frames, so that two leaves appearing together are noticed.
        for (int i = 0; i < 600 && calls_ == 0; ++i) {
            Frames(1);
            const int now = CountNamed("LeafEffect");
            if (now > leaves + 1) oneByOne = false;
            leaves = std::max(leaves, now);
        }
        ASSERT_EQ(calls_, 1) << "the growth never completed";
        EXPECT_TRUE(oneByOne) << "leaves appear one after another";
        EXPECT_GE(leaves, static_cast<int>(c.rows.size()));
        EXPECT_LE(leaves, 7);
        for (int r = 0; r < 10; ++r) {
            const bool expected = r == c.row || std::find(c.rows.begin(), c.rows.end(), r) != c.rows.end();
            EXPECT_EQ(Burst(column[r]), expected) << "row " << r;
        }
        EXPECT_FALSE(Burst(side)) << "other columns stay";
        Frames(1);
        EXPECT_EQ(CountNamed("LeafEffect"), 0);
        // The next case's loop runs only while this is 0.
        calls_ = 0;
    }
}

TEST_F(PowerGrow, FollowsThePredictedBubble) {
    BuildPower();
    FillRows(0, 6);
    Ball* grow = Replace(6, 1, kGrow);
    // GROW sits in column 1, yet the growth starts at this bubble and climbs column 8.
    session().BallOnLine[0] = At(2, 8);
    const eng::Ref<Ball> target(At(2, 8)), top(At(0, 8)), below(At(3, 8));
    grow->ExecutePowerup(Count());
    ASSERT_TRUE(RunUntil([this] { return calls_ == 1; }, 10.0));
    EXPECT_TRUE(Burst(target));
    EXPECT_TRUE(Burst(top));
    EXPECT_FALSE(Burst(below));
}

}  // namespace
