/*
 * Checks a signed span of time held as a 64-bit count of ticks, ten million to the second. Spans
 * are built from fractional units, whole components or raw ticks, then read back as components,
 * totals or ticks. Fractional input is rounded to the nearest tick, while components are truncated
 * toward zero. Results that do not fit stop at the nearest limit and log an error instead of
 * wrapping around.
 */
#include "engine/datetime/timespan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/log.h"

namespace eng {
namespace {

// A span and the components it must split into, each being what is left after the larger units are
// taken out.
struct Components {
    TimeSpan span;
    int days, hours, minutes, seconds, milliseconds;
};

TEST(TimeSpan, ComponentsCarryTheSignOfTheSpan) {
    // 90061.5 s is 86400 + 3600 + 60 + 1.5, so every component shows up once, and negating the
    // span negates each of them. Constructor arguments may exceed their unit or differ in sign: 25
    // h 61 min 61 s carries to 1 day 2:02:01, and -1 min plus 30 s is -30 s. Parts of a
    // millisecond are dropped.
    const Components cases[] = {
        {TimeSpan::FromSeconds(90061.5), 1, 1, 1, 1, 500},
        {TimeSpan::FromSeconds(-90061.5), -1, -1, -1, -1, -500},
        {TimeSpan::FromSeconds(-90), 0, 0, -1, -30, 0},
        {TimeSpan::FromMinutes(90), 0, 1, 30, 0, 0},
        {TimeSpan::FromHours(49.75), 2, 1, 45, 0, 0},
        {TimeSpan::FromDays(1.5), 1, 12, 0, 0, 0},
        {TimeSpan::FromMilliseconds(1234.5678), 0, 0, 0, 1, 234},
        {TimeSpan(25, 61, 61), 1, 2, 2, 1, 0},
        {TimeSpan(1, 2, 3, 4, 5), 1, 2, 3, 4, 5},
        {TimeSpan(0, -1, 30), 0, 0, 0, -30, 0},
        {TimeSpan::Zero(), 0, 0, 0, 0, 0},
        {TimeSpan(1), 0, 0, 0, 0, 0},
    };
    for (const Components& c : cases) {
        SCOPED_TRACE(c.span.Ticks());
        EXPECT_EQ(c.span.Days(), c.days);
        EXPECT_EQ(c.span.Hours(), c.hours);
        EXPECT_EQ(c.span.Minutes(), c.minutes);
        EXPECT_EQ(c.span.Seconds(), c.seconds);
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
    }
}

TEST(TimeSpan, TotalsAreFractional) {
    TimeSpan s = TimeSpan::FromSeconds(90061.5);
    EXPECT_EQ(s.Ticks(), 900'615'000'000);
    EXPECT_DOUBLE_EQ(s.TotalSeconds(), 90061.5);
    EXPECT_DOUBLE_EQ(s.TotalMilliseconds(), 90061500.0);
    EXPECT_DOUBLE_EQ(s.TotalMinutes(), 90061.5 / 60);
    EXPECT_DOUBLE_EQ(s.TotalHours(), 90061.5 / 3600);
    EXPECT_DOUBLE_EQ(s.TotalDays(), 90061.5 / 86400);
    EXPECT_DOUBLE_EQ((-s).TotalSeconds(), -90061.5);
}

TEST(TimeSpan, FromUnitsRoundsToTheNearestTick) {
    // 0.3 s is 2999999.9999999995 ticks in binary floating point: truncation would lose a tick.
    EXPECT_EQ(TimeSpan::FromSeconds(0.3).Ticks(), 3'000'000);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.3).Ticks(), -3'000'000);
    // One millisecond is 10,000 ticks, so these are 0.4 and 0.6 of a tick and fall on either side
    // of the rounding point.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00004).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00006).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), TimeSpan::TicksPerDay);
}

TEST(TimeSpan, ArithmeticComparisonAndDuration) {
    TimeSpan a = TimeSpan::FromSeconds(10), b = TimeSpan::FromSeconds(25);
    EXPECT_EQ((a + b).TotalSeconds(), 35);
    EXPECT_EQ((a - b).TotalSeconds(), -15);
    EXPECT_EQ((a - b).Duration(), TimeSpan::FromSeconds(15));
    EXPECT_EQ(b.Duration(), b);
    EXPECT_EQ(-a, TimeSpan::FromSeconds(-10));
    EXPECT_LT(a, b);
    EXPECT_GT(a, -b);
    EXPECT_NE(a, b);
    TimeSpan c = a;
    c += b;
    c -= a;
    EXPECT_EQ(c, b);
}

TEST(TimeSpan, OutOfRangeStopsAtTheLimitsWithAnError) {
    struct Case {
        // A function instead of a finished span, so that the overflow happens in the loop while
        // the log is being captured, not while the table is built.
        TimeSpan (*make)();
        int64_t expected;
    };
    // Negating the smallest value, or taking its duration, would need 2^63, one more than the
    // largest value, so both stop there. Infinity goes to the limit of its sign, and NaN, which
    // has no sign to follow, gives zero.
    const Case cases[] = {
        {[] { return TimeSpan::MaxValue() + TimeSpan(1); }, INT64_MAX},
        {[] { return TimeSpan::MinValue() - TimeSpan(1); }, INT64_MIN},
        {[] { return TimeSpan::MinValue() + TimeSpan(-1); }, INT64_MIN},
        {[] { return -TimeSpan::MinValue(); }, INT64_MAX},
        {[] { return TimeSpan::MinValue().Duration(); }, INT64_MAX},
        {[] { return TimeSpan::FromDays(1e300); }, INT64_MAX},
        {[] { return TimeSpan::FromSeconds(-std::numeric_limits<double>::infinity()); }, INT64_MIN},
        {[] { return TimeSpan::FromHours(std::nan("")); }, 0},
        {[] { return TimeSpan(std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0, 0, 0); },
         INT64_MAX},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so one case's message cannot satisfy the check for the
        // next.
        LogCapture capture;
        EXPECT_EQ(c.make().Ticks(), c.expected);
        EXPECT_TRUE(capture.Contains("TimeSpan")) << c.expected;
    }
}

}  // namespace
}  // namespace eng
