/*
 * Checks the calendar side of DateTime: building it from parts or ticks and reading the parts
 * back, leap years, arithmetic, and Unix seconds. A tick is 100 nanoseconds counted from the first
 * day of year 1, so expected values can be worked out apart from the class. Bad input does not
 * throw: the result is a limit of the range, or the unchanged date for NaN, and an error is
 * logged. A LogCapture therefore has to be in place before the call under test, and its scope
 * decides which errors are counted.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/datetime/datetime.h"

namespace eng {
namespace {

struct Parts {
    int year, month, day, hour, minute, second, millisecond;
    int64_t ticks;  // worked out independently
    DayOfWeek dayOfWeek;
    int dayOfYear;
};

TEST(DateTimeCalendar, PartsAndTicksAgree) {
    // The row for 1970 shows how ticks are found: 719,162 days lie before it, at 864,000,000,000
    // ticks a day. The other rows cover both ends of the range, a leap day, and the last day of a
    // leap and of a common year.
    const Parts cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, 0, 0, 0, 0, 621'355'968'000'000'000, DayOfWeek::Thursday, 1},
        {2019, 5, 4, 17, 23, 0, 123, 636'925'873'801'230'000, DayOfWeek::Saturday, 124},
        {2024, 2, 29, 23, 59, 59, 0, 638'448'479'990'000'000, DayOfWeek::Thursday, 60},
        {2023, 12, 31, 12, 0, 0, 0, 638'396'208'000'000'000, DayOfWeek::Sunday, 365},
        {2000, 12, 31, 0, 0, 0, 0, 631'138'176'000'000'000, DayOfWeek::Sunday, 366},
        {9999, 12, 31, 23, 59, 59, 999, 3'155'378'975'999'990'000, DayOfWeek::Friday, 365},
    };
    for (const Parts& p : cases) {
        SCOPED_TRACE(p.ticks);
        DateTime d(p.year, p.month, p.day, p.hour, p.minute, p.second, p.millisecond, DateTimeKind::Utc);
        EXPECT_EQ(d.Ticks(), p.ticks);
        EXPECT_EQ(d.Kind(), DateTimeKind::Utc);
        // The parts are read from a second object made from the expected ticks, so a mistake in
        // the constructor from parts cannot hide one in the getters.
        DateTime back(p.ticks);
        EXPECT_EQ(back.Year(), p.year);
        EXPECT_EQ(back.Month(), p.month);
        EXPECT_EQ(back.Day(), p.day);
        EXPECT_EQ(back.Hour(), p.hour);
        EXPECT_EQ(back.Minute(), p.minute);
        EXPECT_EQ(back.Second(), p.second);
        EXPECT_EQ(back.Millisecond(), p.millisecond);
        EXPECT_EQ(back.DayOfWeek(), p.dayOfWeek);
        EXPECT_EQ(back.DayOfYear(), p.dayOfYear);
    }
}

TEST(DateTimeCalendar, EveryDayOfFourHundredYearsSurvivesPartsAndBack) {
    // Walk 1600-03-01 .. 2000-03-01 (a whole Gregorian cycle with all leap-year rules) day by day.
    DateTime d(1600, 3, 1);
    // The date is at midnight, so the division leaves no remainder and gives whole days since the
    // start of year 1.
    int64_t day = d.Ticks() / TimeSpan::TicksPerDay;
    // 400 years hold 400 x 365 days and 97 leap days, 146,097 in all: every fourth year is a leap
    // year except three of the four century years.
    for (int i = 0; i < 146097; ++i, ++day) {
        DateTime t(day * TimeSpan::TicksPerDay);
        DateTime rebuilt(t.Year(), t.Month(), t.Day());
        // An assertion that stops at the first mismatch, since one error in the rules could
        // otherwise print thousands of lines.
        ASSERT_EQ(rebuilt.Ticks(), t.Ticks()) << t.Year() << "-" << t.Month() << "-" << t.Day();
    }
    // The loop leaves the day one past the last one checked, which is 2000-03-01.
    EXPECT_EQ(DateTime(day * TimeSpan::TicksPerDay).Year(), 2000);
}

TEST(DateTimeCalendar, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    // 2000 divides by 400 and keeps its leap day, while 1900 divides by 100 but not by 400 and
    // loses it.
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    // A month that does not exist gives 0 instead of a length, so callers must be ready for it.
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
    EXPECT_TRUE(DateTime::IsValid(2024, 2, 29));
    EXPECT_FALSE(DateTime::IsValid(2023, 2, 29));
}

TEST(DateTimeCalendar, InvalidPartsGiveMinValueWithAnError) {
    struct Bad {
        int y, mo, d, h, mi, s, ms;
    };
    // Each row breaks a single part, so a failure points to the check for that part. Hour 24 and
    // second 60 are refused too, which means that neither midnight as the end of a day nor a leap
    // second can be written.
    const Bad cases[] = {{2023, 2, 29, 0, 0, 0, 0}, {2023, 13, 1, 0, 0, 0, 0}, {2023, 0, 1, 0, 0, 0, 0},
                         {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0}, {2023, 1, 1, 24, 0, 0, 0},
                         {2023, 1, 1, 0, 60, 0, 0}, {2023, 1, 1, 0, 0, 60, 0}, {2023, 1, 1, 0, 0, 0, 1000},
                         {2023, 1, 1, 0, 0, 0, -1}};
    for (const Bad& b : cases) {
        // A new capture for each row, so that the message of an earlier row cannot satisfy the
        // check.
        LogCapture capture;
        DateTime d(b.y, b.mo, b.d, b.h, b.mi, b.s, b.ms, DateTimeKind::Local);
        EXPECT_EQ(d, DateTime::MinValue());
        // The requested kind is kept even though the date is replaced. Equality ignores the kind,
        // so it needs a check of its own.
        EXPECT_EQ(d.Kind(), DateTimeKind::Local);
        EXPECT_TRUE(capture.Contains("not a valid date and time")) << b.y << "-" << b.mo << "-" << b.d;
    }
}

TEST(DateTimeCalendar, TicksOutsideTheYearsAreClampedWithAnError) {
    LogCapture capture;
    EXPECT_EQ(DateTime(-1).Ticks(), 0);
    EXPECT_EQ(DateTime(DateTime::MaxTicks + 1).Ticks(), DateTime::MaxTicks);
    // One error for each of the two values out of range.
    EXPECT_EQ(capture.Lines().size(), 2u);
}

TEST(DateTimeCalendar, DateAndTimeOfDayKeepTheKind) {
    DateTime d(2019, 5, 4, 17, 23, 45, 678, DateTimeKind::Local);
    // The kind plays no part in the comparison, so the date on the right can leave it out.
    EXPECT_EQ(d.Date(), DateTime(2019, 5, 4));
    EXPECT_EQ(d.Date().Kind(), DateTimeKind::Local);
    EXPECT_EQ(d.TimeOfDay(), TimeSpan(0, 17, 23, 45, 678));
    EXPECT_EQ(DateTime::MinValue().Date(), DateTime::MinValue());
    EXPECT_EQ(d.SpecifyKind(DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(d.SpecifyKind(DateTimeKind::Utc).Ticks(), d.Ticks());
}

TEST(DateTimeCalendar, AddingMovesTicksAndKeepsTheKind) {
    DateTime d(2024, 2, 28, 23, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(d.AddHours(1), DateTime(2024, 2, 29));
    // 1.5 days are 36 hours: from 23:00 on 28 February over the leap day to 11:00 on 1 March.
    EXPECT_EQ(d.AddDays(1.5), DateTime(2024, 3, 1, 11, 0, 0));
    EXPECT_EQ(d.AddMinutes(-90), DateTime(2024, 2, 28, 21, 30, 0));
    // A second has 10,000,000 ticks, so 0.3 s is 3,000,000. Fractions count down to the tick and
    // are not cut to whole seconds or milliseconds.
    EXPECT_EQ(d.AddSeconds(0.3).Ticks() - d.Ticks(), 3'000'000);
    EXPECT_EQ(d.AddMilliseconds(1.5).Ticks() - d.Ticks(), 15'000);
    EXPECT_EQ(d.AddTicks(7).Ticks() - d.Ticks(), 7);
    EXPECT_EQ(d.AddDays(1).Kind(), DateTimeKind::Utc);
    // The span crosses 29 February 2024, so 366 days, not 365, lead to the same date a year later.
    EXPECT_EQ(d + TimeSpan::FromDays(366), DateTime(2025, 2, 28, 23, 0, 0));
    EXPECT_EQ(d - TimeSpan::FromHours(23), DateTime(2024, 2, 28));
    DateTime e = d;
    e += TimeSpan::FromHours(2);
    e -= TimeSpan::FromHours(1);
    EXPECT_EQ(e, DateTime(2024, 2, 29));
}

TEST(DateTimeCalendar, DifferencesAndComparisonsUseTicksOnly) {
    DateTime a(2024, 3, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    DateTime b(2024, 2, 28, 12, 0, 0, 0, DateTimeKind::Local);
    // From noon on 28 February to midnight before 1 March is 12 + 24 hours, with the leap day
    // between. One side is UTC and the other local, yet no time zone shift is applied.
    EXPECT_EQ(a - b, TimeSpan::FromHours(36));
    EXPECT_EQ((b - a).TotalHours(), -36);
    EXPECT_GT(a, b);
    EXPECT_EQ(a, a.SpecifyKind(DateTimeKind::Local));
    EXPECT_EQ(DateTime::MaxValue() - DateTime::MinValue(), TimeSpan(DateTime::MaxTicks));
}

TEST(DateTimeCalendar, MovingPastTheYearsStopsAtTheLimitsWithAnError) {
    struct Case {
        // A plain function pointer, to which lambdas without captures convert. It puts off the
        // call until a capture is in place, so that the error is counted.
        DateTime (*make)();
        int64_t expected;
    };
    // Taking away a negative span moves forward, so MaxValue minus TimeSpan::MinValue stops at the
    // upper limit. 1e300 days are far beyond a 64-bit count and must be caught before conversion.
    // NaN has no direction to clamp to, so the date stays as it was, still with an error.
    const Case cases[] = {
        {[] { return DateTime::MaxValue().AddTicks(1); }, DateTime::MaxTicks},
        {[] { return DateTime::MinValue().AddSeconds(-1); }, 0},
        {[] { return DateTime::MinValue().AddDays(1e300); }, DateTime::MaxTicks},
        {[] { return DateTime::MaxValue() + TimeSpan::MaxValue(); }, DateTime::MaxTicks},
        {[] { return DateTime::MaxValue() - TimeSpan::MinValue(); }, DateTime::MaxTicks},
        {[] { return DateTime::MinValue() - TimeSpan::MaxValue(); }, 0},
        {[] { return DateTime(2000, 1, 1).AddHours(std::nan("")); }, DateTime(2000, 1, 1).Ticks()},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        EXPECT_EQ(c.make().Ticks(), c.expected);
        EXPECT_EQ(capture.Lines().size(), 1u) << c.expected;
    }
}

TEST(DateTimeCalendar, UnixSeconds) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixSeconds(1556990580), DateTime(2019, 5, 4, 17, 23, 0));
    // 719,162 days of 86,400 seconds lie between year 1 and 1970, so this is the earliest second
    // that fits, and it is accepted without clamping.
    EXPECT_EQ(DateTime::FromUnixSeconds(-62135596800), DateTime::MinValue());
    // The 999 milliseconds are dropped, not rounded up to the next second.
    EXPECT_EQ(DateTime(2019, 5, 4, 17, 23, 0, 999, DateTimeKind::Utc).ToUnixSeconds(), 1556990580);
    // Rounded down, also before 1970.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixSeconds(), -1);
    // Starts here so that it counts just the two errors below. Turning such second counts into
    // ticks would overflow 64 bits, so they have to be clamped before that can happen.
    LogCapture capture;
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MIN), DateTime::MinValue());
    EXPECT_EQ(capture.Lines().size(), 2u);
}

}  // namespace
}  // namespace eng
