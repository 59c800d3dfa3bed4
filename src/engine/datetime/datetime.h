#pragma once
// A calendar date and time: ticks of 100 ns since 0001-01-01 00:00:00 (proleptic Gregorian calendar, years
// 1 to 9999) and a kind saying whether the value is UTC, local wall time or unspecified. Comparisons and
// differences use the ticks only, whatever the kinds. Conversions between UTC and local time use the
// machine's time zone. The value never reads the wall clock (that is the engine clock's job).
//
// Stored forms: the signed 64-bit binary form (ToBinary; kept as its decimal text), the round-trip text
// "yyyy-MM-ddTHH:mm:ss.fffffff[Z|+hh:mm]" (ToRoundTrip) and the general text "MM/dd/yyyy HH:mm:ss"
// (ToGeneralText).

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/datetime/timespan.h"

namespace eng {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    // Ticks of 9999-12-31 23:59:59.9999999, the last representable moment.
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    // Ticks of 1970-01-01 00:00:00, the Unix epoch.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // 0001-01-01 00:00:00, unspecified kind (MinValue).
    constexpr DateTime() = default;
    // `ticks` with `kind`; ticks outside [0, MaxTicks] are clamped into it with an error line.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // A calendar date and time. Parts out of range (month 13, 30 February, hour 24, ...) give MinValue of
    // that kind with an error line; IsValid checks them first.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind)
        : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

    // True when the parts name an existing moment between years 1 and 9999.
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);
    static bool IsLeapYear(int year);
    // Days in `month` (1-12) of `year`; 0 for a month out of range.
    static int DaysInMonth(int year, int month);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    // The UTC moment `seconds` after 1970-01-01 00:00:00 UTC (clamped to the representable years).
    static DateTime FromUnixSeconds(int64_t seconds);
    // Whole seconds since 1970-01-01 00:00:00 UTC, rounded down; local and unspecified values are taken as
    // local time and converted to UTC first.
    int64_t ToUnixSeconds() const;

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    // The same ticks with another kind (no conversion).
    DateTime SpecifyKind(DateTimeKind kind) const { return FromParts(ticks_, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    eng::DayOfWeek DayOfWeek() const;
    // 1 for 1 January, up to 366.
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const { return FromParts(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    // Time since midnight.
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Moved by an amount, same kind; fractional amounts round to the nearest tick. Results beyond the
    // representable years stop at MinValue/MaxValue with an error line.
    DateTime AddTicks(int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;

    // UTC of this value: Utc values are returned as they are; Local and Unspecified are read as local time.
    DateTime ToUniversalTime() const;
    // Local time of this value: Local values are returned as they are; Utc and Unspecified are read as UTC.
    DateTime ToLocalTime() const;

    // Bits 0-61 the ticks, bits 62-63 the kind (01 UTC, 10 local, 00 unspecified); local ticks are stored
    // as they are (no conversion to UTC).
    int64_t ToBinary() const;
    // Reads ToBinary's form. Kind bits 11 are read as local. Ticks beyond MaxTicks give MinValue with an
    // error line; ParseBinaryText checks without logging.
    static DateTime FromBinary(int64_t binary);
    // Reads the decimal text of the binary form (spaces around it and a leading '+' allowed); nullopt for
    // anything else or ticks beyond MaxTicks. Logs nothing: callers write their own message.
    static std::optional<DateTime> ParseBinaryText(std::string_view text);

    // "yyyy-MM-ddTHH:mm:ss.fffffff" followed by "Z" for UTC, the local offset "+hh:mm"/"-hh:mm" for local
    // values, nothing for unspecified ones.
    std::string ToRoundTrip() const;
    // Reads ToRoundTrip's text (the fraction may have 1-7 digits or be absent). "Z" gives a Utc value; an
    // offset gives a Local value converted from that offset to the machine's local time; no suffix gives
    // Unspecified. nullopt for anything else. Every value ToRoundTrip writes on this machine reads back
    // with the same ticks and kind.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

    // "MM/dd/yyyy HH:mm:ss" of the value's own fields (no conversion; the fraction of a second is dropped).
    std::string ToGeneralText() const;
    // Reads the general text as a Local value; month, day and hour may have one digit, and a 12-hour
    // clock with " AM"/" PM" is accepted. nullopt for anything else. Whole-second values written by
    // ToGeneralText read back with the same ticks.
    static std::optional<DateTime> ParseGeneralText(std::string_view text);

    // Differences and moves by a span.
    TimeSpan operator-(const DateTime& o) const;
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const;
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

    // Ordered and equal by ticks only; the kind is ignored.
    constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

private:
    // Ticks already known to be in range.
    static constexpr DateTime FromParts(int64_t ticks, DateTimeKind kind) {
        DateTime d;
        d.ticks_ = ticks;
        d.kind_ = kind;
        return d;
    }
    DateTime AddUnits(double value, int64_t ticksPerUnit, const char* what) const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace eng
