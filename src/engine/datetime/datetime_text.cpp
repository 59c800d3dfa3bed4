// The round-trip text "yyyy-MM-ddTHH:mm:ss.fffffff[Z|+hh:mm]" and the general text "MM/dd/yyyy HH:mm:ss".

#include <fmt/format.h>

#include <cstdlib>

#include "engine/datetime/datetime.h"
#include "engine/datetime/local_zone.h"
#include "engine/datetime/text_scan.h"

namespace eng {
namespace {

using datetime_detail::TextScan;

constexpr int kFractionDigits = 7;
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerHalfDay = 12;

// The machine's offset for a local wall time, in whole minutes (any seconds of old local mean times are
// dropped, as the text has no room for them).
int LocalOffsetMinutes(int64_t localTicks) {
    return static_cast<int>(zone_detail::OffsetAtLocal(localTicks) / TimeSpan::TicksPerMinute);
}

}  // namespace

std::string DateTime::ToRoundTrip() const {
    std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", Year(), Month(), Day(), Hour(),
                                  Minute(), Second(), ticks_ % TimeSpan::TicksPerSecond);
    if (kind_ == DateTimeKind::Utc) {
        out.push_back('Z');
    } else if (kind_ == DateTimeKind::Local) {
        int minutes = LocalOffsetMinutes(ticks_);
        fmt::format_to(std::back_inserter(out), "{}{:02}:{:02}", minutes < 0 ? '-' : '+',
                       std::abs(minutes) / kMinutesPerHour, std::abs(minutes) % kMinutesPerHour);
    }
    return out;
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    TextScan s(datetime_detail::TrimSpaces(text));
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!(s.Digits(4, 4, year) && s.Take('-') && s.Digits(2, 2, month) && s.Take('-') &&
          s.Digits(2, 2, day) && s.Take('T') && s.Digits(2, 2, hour) && s.Take(':') &&
          s.Digits(2, 2, minute) && s.Take(':') && s.Digits(2, 2, second))) {
        return std::nullopt;
    }
    int64_t fraction = 0;
    if (s.Take('.')) {
        int value = 0, count = 0;
        if (!s.Digits(1, kFractionDigits, value, &count)) return std::nullopt;
        fraction = value;
        for (int i = count; i < kFractionDigits; ++i) fraction *= 10;
    }
    if (!IsValid(year, month, day, hour, minute, second)) return std::nullopt;
    int64_t ticks = DateTime(year, month, day, hour, minute, second).ticks_ + fraction;

    if (s.AtEnd()) return FromParts(ticks, DateTimeKind::Unspecified);
    if (s.Take('Z')) return s.AtEnd() ? std::optional(FromParts(ticks, DateTimeKind::Utc)) : std::nullopt;
    int sign = s.Take('+') ? 1 : s.Take('-') ? -1 : 0;
    int offsetHours = 0, offsetMinutes = 0;
    if (sign == 0 || !s.Digits(2, 2, offsetHours) || !s.Take(':') || !s.Digits(2, 2, offsetMinutes) ||
        !s.AtEnd()) {
        return std::nullopt;
    }
    // Any two-digit offset is read: old local mean times were more than 14 hours from UTC (+15:13 in
    // America/Metlakatla before 1867, -15:56 in Asia/Manila before 1845), and ToRoundTrip writes them.
    if (offsetMinutes >= kMinutesPerHour) return std::nullopt;
    const int offset = sign * (offsetHours * kMinutesPerHour + offsetMinutes);
    // The machine's own offset for this wall time: the text names this very local time. Taking it as it is
    // keeps times that clocks skip (which have no true offset) exact on a round trip.
    if (offset == LocalOffsetMinutes(ticks)) return FromParts(ticks, DateTimeKind::Local);
    int64_t utc = ticks - offset * TimeSpan::TicksPerMinute;
    if (utc < 0 || utc > MaxTicks) return std::nullopt;
    int64_t local = utc + zone_detail::OffsetAtUtc(utc);
    if (local < 0 || local > MaxTicks) return std::nullopt;
    return FromParts(local, DateTimeKind::Local);
}

std::string DateTime::ToGeneralText() const {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(),
                       Second());
}

std::optional<DateTime> DateTime::ParseGeneralText(std::string_view text) {
    TextScan s(datetime_detail::TrimSpaces(text));
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!(s.Digits(1, 2, month) && s.Take('/') && s.Digits(1, 2, day) && s.Take('/') &&
          s.Digits(4, 4, year) && s.Take(' ') && s.Digits(1, 2, hour) && s.Take(':') &&
          s.Digits(2, 2, minute) && s.Take(':') && s.Digits(2, 2, second))) {
        return std::nullopt;
    }
    if (s.Take(' ')) {
        bool pm = s.TakeWord("PM");
        if (!pm && !s.TakeWord("AM")) return std::nullopt;
        if (hour < 1 || hour > kHoursPerHalfDay) return std::nullopt;
        hour = hour % kHoursPerHalfDay + (pm ? kHoursPerHalfDay : 0);
    }
    if (!s.AtEnd() || !IsValid(year, month, day, hour, minute, second)) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second, 0, DateTimeKind::Local);
}

}  // namespace eng
