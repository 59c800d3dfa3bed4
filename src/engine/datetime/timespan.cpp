/*
 * Builds time spans from parts or fractional units and does their arithmetic, keeping each result
 * inside the 64-bit tick range. Parts are summed in 128 bits and floating-point counts are checked
 * as doubles before they are narrowed. Results out of range end in one helper that logs and
 * returns the limit on the side that was passed.
 */
#include "engine/datetime/timespan.h"

#include <cmath>

#include "engine/base/log.h"

namespace eng {
namespace {

// 2^63 as a double: the first value that no longer fits in int64.
constexpr double kTwoPow63 = 9223372036854775808.0;

TimeSpan Saturated(bool positive, const char* what) {
    Log::Error("TimeSpan: {} is beyond the range of a time span; using the {} span", what,
               positive ? "largest" : "smallest");
    return positive ? TimeSpan::MaxValue() : TimeSpan::MinValue();
}

TimeSpan FromUnits(double value, int64_t ticksPerUnit, const char* what) {
    if (std::isnan(value)) {
        Log::Error("TimeSpan: {} of NaN; using a zero span", what);
        return TimeSpan::Zero();
    }
    double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 does not fit in int64 but -2^63 does, hence >= on one side and < on the other. The test
    // must come before the cast, which is undefined for values out of range; infinities are caught
    // here too.
    if (ticks >= kTwoPow63 || ticks < -kTwoPow63) return Saturated(ticks > 0, what);
    return TimeSpan(static_cast<int64_t>(ticks));
}

// Only the total is checked, so large parts of opposite sign may cancel out. 2147483647 days alone
// is about 1.9e21 ticks, past int64 but well within 128 bits.
TimeSpan FromParts(__int128 ticks) {
    if (ticks > INT64_MAX || ticks < INT64_MIN) return Saturated(ticks > 0, "a span built from parts");
    return TimeSpan(static_cast<int64_t>(ticks));
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : TimeSpan(FromParts(
          static_cast<__int128>(days) * TicksPerDay + static_cast<__int128>(hours) * TicksPerHour +
          static_cast<__int128>(minutes) * TicksPerMinute + static_cast<__int128>(seconds) * TicksPerSecond +
          static_cast<__int128>(milliseconds) * TicksPerMillisecond)) {}

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromUnits(value, TicksPerMillisecond, "FromMilliseconds");
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return FromUnits(value, TicksPerSecond, "FromSeconds");
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return FromUnits(value, TicksPerMinute, "FromMinutes");
}
TimeSpan TimeSpan::FromHours(double value) {
    return FromUnits(value, TicksPerHour, "FromHours");
}
TimeSpan TimeSpan::FromDays(double value) {
    return FromUnits(value, TicksPerDay, "FromDays");
}

TimeSpan TimeSpan::Duration() const {
    if (ticks_ == INT64_MIN) return Saturated(true, "the duration of the smallest span");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::operator-() const {
    if (ticks_ == INT64_MIN) return Saturated(true, "the negation of the smallest span");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan o) const {
    int64_t r = 0;
    // A sum can overflow only when both operands have the same sign, so the sign of either one
    // tells which limit was passed.
    if (__builtin_add_overflow(ticks_, o.ticks_, &r)) return Saturated(o.ticks_ > 0, "a sum");
    return TimeSpan(r);
}

TimeSpan TimeSpan::operator-(TimeSpan o) const {
    int64_t r = 0;
    if (__builtin_sub_overflow(ticks_, o.ticks_, &r)) return Saturated(o.ticks_ < 0, "a difference");
    return TimeSpan(r);
}

}  // namespace eng
