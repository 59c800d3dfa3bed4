/*
 * Converts between 100 ns tick counts and calendar fields, and does the arithmetic, Unix time and
 * zone conversions on them. A value stores just ticks and a kind: the field getters divide down to
 * a day number and split it again on each call, while the calendar constructor goes the other way
 * through DaysFromCivil. Ticks must stay within 0 to MaxTicks. Public entry points check this, log
 * an error and fall back to a representable moment, because FromParts stores what it is given
 * unchecked.
 */
#include "engine/datetime/datetime.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/datetime/local_zone.h"

namespace eng {
namespace {

// Entry m - 1 holds the days before month m and entry m the days up to its end, so February has 59
// - 31 = 28 days. The 13th entry lets December use the same subtraction.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int64_t kDaysPer400Years = 146097;
constexpr int64_t kDaysPer100Years = 36524;
constexpr int64_t kDaysPer4Years = 1461;
constexpr int64_t kDaysPerYear = 365;
constexpr double kTwoPow63 = 9223372036854775808.0;

struct Civil {
    int year, month, day, dayOfYear;
};

// Splits a day number (0 = 0001-01-01) into year, month and day by 400-, 100-, 4- and 1-year cycles.
Civil CivilFromDays(int64_t n) {
    // Day 719162, for example, splits into 4 cycles of 400 years, 3 of 100, 17 of 4 and 1 single
    // year with 0 days left: 1600 + 300 + 68 + 1 + 1 = 1970, 1 January.
    int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int64_t y100 = n / kDaysPer100Years;
    // Four centuries of 36524 days are one day short of the 146097-day cycle, so day 146096
    // divides to 4 and must stay in the fourth century, index 3.
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int64_t y1 = n / kDaysPerYear;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * kDaysPerYear;
    Civil c{};
    c.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    c.dayOfYear = static_cast<int>(n) + 1;
    const int* days = DateTime::IsLeapYear(c.year) ? kDaysToMonth366 : kDaysToMonth365;
    // Dividing by 32 gives a first guess that cannot be too late, as no month is longer than 31
    // days; the loop then steps forward. In a common year n = 59 starts at month 2, moves on to 3
    // and gives 1 March.
    int m = static_cast<int>(n >> 5) + 1;
    while (n >= days[m]) ++m;
    c.month = m;
    c.day = static_cast<int>(n) - days[m - 1] + 1;
    return c;
}

// The inverse of CivilFromDays. The month indexes the table directly, so the parts must have
// passed IsValid. For 2000-03-01, y is 1999: 729635 + 499 - 19 + 4 + 60 + 1 - 1 = 730179.
int64_t DaysFromCivil(int year, int month, int day) {
    const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
}

const char* KindName(DateTimeKind kind) {
    switch (kind) {
        case DateTimeKind::Utc:
            return "Utc";
        case DateTimeKind::Local:
            return "Local";
        case DateTimeKind::Unspecified:
            break;
    }
    return "Unspecified";
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        Log::Error("DateTime: {} ticks is outside years 1-9999; the nearest representable moment is used",
                   ticks);
        ticks_ = ticks < 0 ? 0 : MaxTicks;
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    if (!IsValid(year, month, day, hour, minute, second, millisecond)) {
        Log::Error(
            "DateTime: {:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03} ({}) is not a valid date and time; using "
            "0001-01-01 00:00:00",
            year, month, day, hour, minute, second, millisecond, KindName(kind));
        // ticks_ keeps its default of 0 while kind_ is already set, so the fallback still carries
        // the requested kind.
        return;
    }
    ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) {
    // Century years need to divide by 400: 2000 is a leap year, 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // The limits are in seconds so that the check comes before the multiplication below, which
    // could otherwise overflow.
    constexpr int64_t kMinSeconds = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr int64_t kMaxSeconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (seconds < kMinSeconds || seconds > kMaxSeconds) {
        Log::Error(
            "DateTime: {} Unix seconds is outside years 1-9999; the nearest representable moment is used",
            seconds);
        return FromParts(seconds < kMinSeconds ? 0 : MaxTicks, DateTimeKind::Utc);
    }
    return FromParts(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixSeconds() const {
    int64_t t = ToUniversalTime().ticks_ - UnixEpochTicks;
    // Integer division truncates toward zero, so negative values are rounded down by hand: half a
    // second before the epoch, t = -5000000, gives -1 rather than 0.
    return t >= 0 ? t / TimeSpan::TicksPerSecond
                  : -((-t + TimeSpan::TicksPerSecond - 1) / TimeSpan::TicksPerSecond);
}

int DateTime::Year() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day;
}
int DateTime::DayOfYear() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).dayOfYear;
}

// Day 0 maps to 1, Monday; day 719162 (1970-01-01) gives 719163 % 7 = 4, Thursday.
eng::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<eng::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    int64_t r = 0;
    // After an overflow r holds a wrapped value, so the end to stop at is chosen from the sign of
    // the move, not from r.
    if (__builtin_add_overflow(ticks_, ticks, &r) || r < 0 || r > MaxTicks) {
        bool up = ticks > 0;
        Log::Error("DateTime: moving {} by {} ticks leaves years 1-9999; the {} moment is used",
                   ToRoundTrip(), ticks, up ? "last" : "first");
        return FromParts(up ? MaxTicks : 0, kind_);
    }
    return FromParts(r, kind_);
}

DateTime DateTime::AddUnits(double value, int64_t ticksPerUnit, const char* what) const {
    // NaN has no integer equivalent and would pass the range comparisons below, so it is caught
    // first.
    if (std::isnan(value)) {
        Log::Error("DateTime: {} of NaN; the date-time is left unchanged", what);
        return *this;
    }
    double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // Converting a double outside the int64 range is undefined. 2^63 is the first value too large
    // and -2^63 still fits, hence >= above and < below. Infinities also end here, and AddTicks
    // then logs and stops at the first or last moment.
    if (ticks >= kTwoPow63 || ticks < -kTwoPow63) return AddTicks(ticks > 0 ? INT64_MAX : INT64_MIN);
    return AddTicks(static_cast<int64_t>(ticks));
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddUnits(value, TimeSpan::TicksPerMillisecond, "AddMilliseconds");
}
DateTime DateTime::AddSeconds(double value) const {
    return AddUnits(value, TimeSpan::TicksPerSecond, "AddSeconds");
}
DateTime DateTime::AddMinutes(double value) const {
    return AddUnits(value, TimeSpan::TicksPerMinute, "AddMinutes");
}
DateTime DateTime::AddHours(double value) const {
    return AddUnits(value, TimeSpan::TicksPerHour, "AddHours");
}
DateTime DateTime::AddDays(double value) const {
    return AddUnits(value, TimeSpan::TicksPerDay, "AddDays");
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // LocalToUtc clamps its result to the valid range, as UtcToLocal does below, so FromParts
    // needs no further check. Near the ends of the range a conversion can therefore shift by less
    // than the offset.
    return FromParts(zone_detail::LocalToUtc(ticks_), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return FromParts(zone_detail::UtcToLocal(ticks_), DateTimeKind::Local);
}

TimeSpan DateTime::operator-(const DateTime& o) const {
    // Both operands lie in 0 to MaxTicks, so the difference fits in 64 bits with either sign.
    return TimeSpan(ticks_ - o.ticks_);
}

DateTime DateTime::operator-(TimeSpan span) const {
    // INT64_MIN has no positive counterpart to negate to. INT64_MAX stands in for it, as either
    // amount passes the last year and stops at MaxTicks.
    if (span.Ticks() == INT64_MIN) return AddTicks(INT64_MAX);
    return AddTicks(-span.Ticks());
}

}  // namespace eng
