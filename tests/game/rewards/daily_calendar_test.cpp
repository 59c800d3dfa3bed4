// The daily-rewards calendar on the manual clock: which day is offered how long after a claim, the walk
// through the list and its wrap, the stored claim, unreadable stored values, the countdown and the tiles.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/store/store.h"
#include "game/rewards/daily_fixture.h"

namespace daily_test {
namespace {

using Calendar = plat::DailyRewardsCalendar;

// One row of the table: how far the clock is moved after day one is claimed, and what must then be
// on offer. Negative hours move the clock back.
struct AfterClaim {
    const char* name;
    int hours, minutes;
    int offered;  // the day offered then (0: none)
};
// Lets the test framework print the row's name in a failure message instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const AfterClaim& c) {
    return os << c.name;
}

class DailyOfferTest : public DailyTest, public ::testing::WithParamInterface<AfterClaim> {};

// The next day is on offer from 24 h up to, but not including, 48 h after a claim. Earlier there
// is nothing, and later the streak is lost and day one returns.
TEST_P(DailyOfferTest, DayOfferedThisLongAfterClaimingDayOne) {
    ASSERT_EQ(Claim(), 1);
    EXPECT_EQ(calendar->availableReward, 0);
    Later(GetParam().hours, GetParam().minutes);
    EXPECT_EQ(calendar->availableReward, GetParam().offered);
    // The static check works from the store and the time alone, without a calendar object, so it
    // has to agree with the calendar on every row.
    EXPECT_EQ(Calendar::CheckIfAnyRewardIsAvailable(store(), engine().clock().Now()), GetParam().offered > 0);
}

// Each limit is tested one minute before and exactly on it. The two last rows turn the clock back:
// a full day back counts like a day forward and offers day 2, while one hour back offers nothing.
INSTANTIATE_TEST_SUITE_P(Daily, DailyOfferTest,
                         ::testing::Values(AfterClaim{"At23h59mNothing", 23, 59, 0},
                                           AfterClaim{"At24hTheNextDay", 24, 0, 2},
                                           AfterClaim{"At47h59mStillTheNextDay", 47, 59, 2},
                                           AfterClaim{"At48hDayOneAgain", 48, 0, 1},
                                           AfterClaim{"ClockMovedBackADayTheNextDay", -24, 0, 2},
                                           AfterClaim{"ClockMovedBackAnHourNothing", -1, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyTest, FirstClaimIsDayOneAndIsStoredWithoutItsSeconds) {
    // The harness starts at 12:00:00, so the claim happens at 12:00:42 and must be stored as
    // 12:00:00.
    engine().clock().Jump(eng::TimeSpan(0, 0, 42));
    ASSERT_EQ(Claim(), 1);
    EXPECT_EQ(store().GetInt(Calendar::kLastRewardKey), 1);
    const std::string stored = store().GetString(Calendar::kLastRewardTimeKey);
    // The parse can fail, so it is asserted before the value is read, and the raw text is printed
    // to show what was stored.
    auto parsed = eng::DateTime::ParseRoundTrip(stored);
    ASSERT_TRUE(parsed) << stored;
    EXPECT_EQ(parsed->ToLocalTime(), eng::DateTime(2026, 6, 15, 12, 0, 0, 0, eng::DateTimeKind::Local));
}

// The harness list has three rewards, so the day after the third claim wraps to day one. The last
// claimed day goes back to 0 along with it, which is what makes the first tile claimable and the
// second one locked again.
TEST_F(DailyTest, ConsecutiveDaysWalkTheListAndStartOverAfterTheLastDay) {
    EXPECT_EQ(Claim(), 1);
    Later(24);
    EXPECT_EQ(Claim(), 2);
    Later(24);
    EXPECT_EQ(Claim(), 3);
    Later(24);
    EXPECT_EQ(calendar->availableReward, 1);
    EXPECT_EQ(calendar->lastReward, 0);
    EXPECT_EQ(calendar->TileState(1), plat::DayTileState::UNCLAIMED_AVAILABLE);
    EXPECT_EQ(calendar->TileState(2), plat::DayTileState::UNCLAIMED_UNAVAILABLE);
    EXPECT_EQ(Claim(), 1);
}

TEST_F(DailyTest, ClaimingTwiceInADayLogsAndPaysOnce) {
    const int gems = InitScript::Gems;
    ASSERT_EQ(Claim(), 1);
    // Called directly because nothing is on offer any more. The refused claim logs its error, and
    // the gems stay at the 2 paid by the first.
    calendar->ClaimPrize();
    EXPECT_TRUE(log().Contains(Calendar::kTwiceError));
    EXPECT_EQ(InitScript::Gems, gems + 2);
    EXPECT_EQ(Calendar::RewardToDouble, 0);  // nothing left to double after the refused claim
}

TEST_F(DailyTest, UnreadableStoredClaimTimeCountsAsNoClaimAndIsLogged) {
    store().SetString(Calendar::kLastRewardTimeKey, "Tuesday, about noon");
    // The stored day is valid by itself, but without a readable time it cannot be placed, so day 2
    // is ignored and the list starts from day one.
    store().SetInt(Calendar::kLastRewardKey, 2);
    calendar->Refresh();
    EXPECT_EQ(calendar->availableReward, 1);
    EXPECT_EQ(calendar->lastReward, 0);
    EXPECT_EQ(calendar->TileState(2), plat::DayTileState::UNCLAIMED_UNAVAILABLE);
    EXPECT_TRUE(log().Contains(Calendar::kBadTimeError));
    EXPECT_TRUE(Calendar::CheckIfAnyRewardIsAvailable(store(), engine().clock().Now()));
    // Nothing stored is thrown away until the next claim replaces it.
    EXPECT_EQ(store().GetString(Calendar::kLastRewardTimeKey), "Tuesday, about noon");
    EXPECT_EQ(Claim(), 1);
    EXPECT_TRUE(eng::DateTime::ParseRoundTrip(store().GetString(Calendar::kLastRewardTimeKey)));
}

TEST_F(DailyTest, StoredDayOutsideTheListStartsOverFromDayOne) {
    ASSERT_EQ(Claim(), 1);
    // Day 99 lies outside the three rewards. Exactly 24 h after a claim the following day would
    // normally be due, so offering day one shows that the stored number was rejected and not used
    // as an index.
    store().SetInt(Calendar::kLastRewardKey, 99);
    Later(24);
    EXPECT_EQ(calendar->availableReward, 1);
    EXPECT_TRUE(log().Contains("LastReward 99"));
}

TEST_F(DailyTest, CountdownShowsTheTimeLeftUntilTheNextDay) {
    EXPECT_EQ(calendar->CountdownLine(), "You can claim your reward!");
    ASSERT_EQ(Claim(), 1);
    // 24:00:00 less 16:54:51 leaves 07:05:09. The values are chosen so that each part has one
    // digit and needs its leading zero.
    Later(16, 54, 51);
    EXPECT_EQ(calendar->CountdownLine(), "Come back in 07:05:09 for your next reward");
}

TEST_F(DailyTest, CountdownReachingZeroMakesTheWindowClaimable) {
    ASSERT_EQ(Claim(), 1);
    // The clock is moved directly and not through Later, which would refresh the calendar. The
    // countdown has to notice by itself that the time has run out.
    engine().clock().Jump(eng::TimeSpan(23, 59, 59));
    Frames(2);
    EXPECT_EQ(calendar->availableReward, 0);
    // One second was left and 1.5 s are run, so the countdown passes zero while the window stays
    // open.
    Advance(1.5);
    EXPECT_EQ(calendar->availableReward, 2);
    EXPECT_EQ(calendar->CountdownLine(), "You can claim your reward!");
}

}  // namespace
}  // namespace daily_test
