// Exact texts of the round-trip and general forms, reading texts with other offsets, and rejecting bad text.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/base/log.h"
#include "engine/datetime/datetime.h"
#include "engine/datetime/scoped_time_zone.h"

namespace eng {
namespace {

using testing::ScopedTimeZone;

// One value, the zone in force while it is written, and the exact text expected.
struct Written {
    const char* zone;
    DateTime value;
    const char* roundTrip;
};

TEST(DateTimeText, RoundTripTextNamesTheKind) {
    // The fraction always has seven digits, so 123 ms is written as .1230000. After it comes Z for
    // Utc, nothing for Unspecified and a signed offset for Local, even when that offset is zero.
    const Written cases[] = {
        {"UTC", DateTime(2019, 5, 4, 17, 23, 0, 123, DateTimeKind::Utc), "2019-05-04T17:23:00.1230000Z"},
        {"UTC", DateTime(2019, 5, 4, 17, 23, 0, 123), "2019-05-04T17:23:00.1230000"},
        {"UTC", DateTime(2019, 5, 4, 17, 23, 0, 123, DateTimeKind::Local),
         "2019-05-04T17:23:00.1230000+00:00"},
        {testing::kCentralEuropeRule, DateTime(2019, 5, 4, 17, 23, 0, 123, DateTimeKind::Local),
         "2019-05-04T17:23:00.1230000+02:00"},
        {testing::kCentralEuropeRule, DateTime(2019, 1, 4, 0, 0, 0, 0, DateTimeKind::Local),
         "2019-01-04T00:00:00.0000000+01:00"},
        // Twice-passed wall time: standard time's offset. Skipped wall time: the offset before the change.
        {testing::kCentralEuropeRule, DateTime(2024, 10, 27, 2, 30, 0, 0, DateTimeKind::Local),
         "2024-10-27T02:30:00.0000000+01:00"},
        {testing::kCentralEuropeRule, DateTime(2024, 3, 31, 2, 30, 0, 0, DateTimeKind::Local),
         "2024-03-31T02:30:00.0000000+01:00"},
        {"America/St_Johns", DateTime(2024, 1, 15, 12, 0, 0, 0, DateTimeKind::Local),
         "2024-01-15T12:00:00.0000000-03:30"},
        {"America/St_Johns", DateTime(2024, 7, 15, 12, 0, 0, 0, DateTimeKind::Local),
         "2024-07-15T12:00:00.0000000-02:30"},
        {"Asia/Kolkata", DateTime(2024, 7, 15, 12, 0, 0, 0, DateTimeKind::Local),
         "2024-07-15T12:00:00.0000000+05:30"},
        {"UTC", DateTime::MinValue(), "0001-01-01T00:00:00.0000000"},
        {"UTC", DateTime::MaxValue().SpecifyKind(DateTimeKind::Utc), "9999-12-31T23:59:59.9999999Z"},
    };
    for (const Written& c : cases) {
        if (!testing::TimeZoneAvailable(c.zone)) continue;
        // The table values were built before any zone was set. The offset must therefore come from
        // the zone in force when ToRoundTrip runs, not from the time of construction.
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(c.value.ToRoundTrip(), c.roundTrip) << c.zone;
    }
}

// No zone is set here, so the expected texts must hold wherever the test runs: a Utc value is
// written with its own hour, not converted to local time.
TEST(DateTimeText, GeneralTextIsTheValuesOwnFields) {
    EXPECT_EQ(DateTime(2019, 5, 4, 17, 23, 9, 999, DateTimeKind::Local).ToGeneralText(),
              "05/04/2019 17:23:09");
    EXPECT_EQ(DateTime(2019, 5, 4, 7, 3, 0, 0, DateTimeKind::Utc).ToGeneralText(), "05/04/2019 07:03:00");
    EXPECT_EQ(DateTime::MinValue().ToGeneralText(), "01/01/0001 00:00:00");
    // The fraction is cut, not rounded. Rounding 23:59:59.9999999 up would carry into the year
    // 10000.
    EXPECT_EQ(DateTime::MaxValue().ToGeneralText(), "12/31/9999 23:59:59");
}

// One text to read and the value it must give.
struct Read {
    const char* zone;
    const char* text;
    DateTime expected;  // ticks and kind both checked
};

TEST(DateTimeText, RoundTripTextWithAnotherOffsetBecomesMachineLocalTime) {
    const char* cet = testing::kCentralEuropeRule;
    // A foreign offset is taken off to reach UTC, then the machine's own is added: 17:23+05:30 is
    // 11:53 UTC, which is 12:53 in the Central European winter. On 27 October 2024, 02:30+02:00
    // and 02:30+01:00 are 00:30 and 01:30 UTC, yet both show as 02:30. Z gives Utc and no suffix
    // gives Unspecified, both without conversion. Offsets up to 99:59 are accepted: 4 May 17:23
    // less 99 hours 59 minutes is 30 April 13:24.
    const Read cases[] = {
        {cet, "2019-05-04T17:23:00.1230000+00:00", DateTime(2019, 5, 4, 19, 23, 0, 123, DateTimeKind::Local)},
        {cet, "2019-01-04T17:23:00.0000000+05:30", DateTime(2019, 1, 4, 12, 53, 0, 0, DateTimeKind::Local)},
        {cet, "2019-01-04T17:23:00.0000000-10:00", DateTime(2019, 1, 5, 4, 23, 0, 0, DateTimeKind::Local)},
        {cet, "2024-10-27T02:30:00.0000000+02:00", DateTime(2024, 10, 27, 2, 30, 0, 0, DateTimeKind::Local)},
        {cet, "2024-10-27T02:30:00.0000000+01:00", DateTime(2024, 10, 27, 2, 30, 0, 0, DateTimeKind::Local)},
        {cet, "2024-03-31T02:30:00.0000000+02:00", DateTime(2024, 3, 31, 1, 30, 0, 0, DateTimeKind::Local)},
        {cet, "2019-05-04T17:23:00Z", DateTime(2019, 5, 4, 17, 23, 0, 0, DateTimeKind::Utc)},
        {cet, "2019-05-04T17:23:00", DateTime(2019, 5, 4, 17, 23, 0, 0)},
        {"UTC", "2019-05-04T17:23:00.1230000+02:00",
         DateTime(2019, 5, 4, 15, 23, 0, 123, DateTimeKind::Local)},
        {"UTC", "2019-05-04T17:23:00-00:00", DateTime(2019, 5, 4, 17, 23, 0, 0, DateTimeKind::Local)},
        {"UTC", "2019-05-04T17:23:00.5Z", DateTime(2019, 5, 4, 17, 23, 0, 500, DateTimeKind::Utc)},
        {"UTC", " 2019-05-04T17:23:00.1234567Z ",
         DateTime(2019, 5, 4, 17, 23, 0, 123, DateTimeKind::Utc).AddTicks(4567)},
        {"UTC", "2019-05-04T17:23:00+14:00", DateTime(2019, 5, 4, 3, 23, 0, 0, DateTimeKind::Local)},
        {"UTC", "1800-05-04T17:23:00+15:13", DateTime(1800, 5, 4, 2, 10, 0, 0, DateTimeKind::Local)},
        {"UTC", "1800-05-04T17:23:00-15:56", DateTime(1800, 5, 5, 9, 19, 0, 0, DateTimeKind::Local)},
        {"UTC", "2019-05-04T17:23:00+99:59", DateTime(2019, 4, 30, 13, 24, 0, 0, DateTimeKind::Local)},
    };
    for (const Read& c : cases) {
        // Needs no availability check, since the table uses only "UTC" and a written-out rule,
        // which work without the zone database.
        ScopedTimeZone zone(c.zone);
        auto d = DateTime::ParseRoundTrip(c.text);
        ASSERT_TRUE(d.has_value()) << c.text;
        EXPECT_EQ(d->Ticks(), c.expected.Ticks()) << c.text << " gave " << d->ToRoundTrip();
        EXPECT_EQ(d->Kind(), c.expected.Kind()) << c.text;
    }
}

// Regression: local mean times more than 14 hours from UTC were written (year 1 in America/Sitka as
// "+14:58") but refused when read back.
TEST(DateTimeText, LocalMeanTimesFarFromUtcReadBackAsWritten) {
    // A zone whose local mean time lies more than 14 hours from UTC, on either side.
    struct Zone {
        const char* name;
        const char* offset;  // the offset its local mean time is written with
    };
    const Zone zones[] = {
        {"America/Sitka", "+14:58"},   {"America/Juneau", "+15:02"}, {"America/Metlakatla", "+15:13"},
        {"America/Yakutat", "+14:41"}, {"Asia/Manila", "-15:56"},    {"Pacific/Guam", "-14:21"},
        {"Pacific/Palau", "-15:02"},   {"Pacific/Saipan", "-14:17"},
    };
    const DateTime values[] = {
        DateTime::MinValue().SpecifyKind(DateTimeKind::Local),
        DateTime(1, 6, 1, 12, 30, 15, 250, DateTimeKind::Local),
        DateTime(1800, 2, 29, 23, 59, 59, 999, DateTimeKind::Local).AddTicks(9999),
    };
    // Counts the zones that were really tested, because missing ones are passed over one by one.
    int checked = 0;
    for (const Zone& z : zones) {
        if (!testing::TimeZoneAvailable(z.name)) continue;
        ScopedTimeZone zone(z.name);
        for (const DateTime& value : values) {
            const std::string text = value.ToRoundTrip();
            // The last six characters are the sign, two hour digits, the colon and two minute
            // digits.
            EXPECT_EQ(text.substr(text.size() - 6), z.offset) << z.name << ": " << text;
            // For the first tick of year 1 in a zone ahead of UTC, the matching UTC moment lies
            // before the range. It must still be read, because the offset is the zone's own and
            // the wall time itself is valid. Exact ticks are expected even though the text gives
            // the offset in whole minutes only.
            auto read = DateTime::ParseRoundTrip(text);
            ASSERT_TRUE(read.has_value()) << z.name << ": " << text;
            EXPECT_EQ(read->Ticks(), value.Ticks()) << z.name << ": " << text;
            EXPECT_EQ(read->Kind(), DateTimeKind::Local) << z.name << ": " << text;
        }
        ++checked;
    }
    // Without any zone data the loop checks nothing, and a skip keeps that from being counted as a
    // pass.
    if (checked == 0) GTEST_SKIP() << "the zone database is not installed";
}

TEST(DateTimeText, GeneralTextToleratesShortFieldsAndTwelveHourClock) {
    // Month, day and hour may have one digit. With AM or PM, 12 AM is hour 0, 12 PM stays 12 and 5
    // PM becomes 17; the marker may be lower case. A trailing newline is ignored.
    const Read cases[] = {
        {"UTC", "05/04/2019 17:23:09", DateTime(2019, 5, 4, 17, 23, 9, 0, DateTimeKind::Local)},
        {"UTC", "5/4/2019 7:23:09", DateTime(2019, 5, 4, 7, 23, 9, 0, DateTimeKind::Local)},
        {"UTC", "5/4/2019 5:23:00 PM", DateTime(2019, 5, 4, 17, 23, 0, 0, DateTimeKind::Local)},
        {"UTC", "5/4/2019 12:00:00 AM", DateTime(2019, 5, 4, 0, 0, 0, 0, DateTimeKind::Local)},
        {"UTC", "5/4/2019 12:30:00 pm", DateTime(2019, 5, 4, 12, 30, 0, 0, DateTimeKind::Local)},
        {"UTC", "02/29/2024 00:00:00\n", DateTime(2024, 2, 29, 0, 0, 0, 0, DateTimeKind::Local)},
        {"UTC", "01/01/0001 00:00:00", DateTime(1, 1, 1, DateTimeKind::Local)},
    };
    for (const Read& c : cases) {
        auto d = DateTime::ParseGeneralText(c.text);
        ASSERT_TRUE(d.has_value()) << c.text;
        EXPECT_EQ(d->Ticks(), c.expected.Ticks()) << c.text;
        EXPECT_EQ(d->Kind(), DateTimeKind::Local) << c.text;
    }
}

TEST(DateTimeText, GarbageIsRejectedSilently) {
    // Field widths are fixed, the fraction has one to seven digits, and the offset needs two-digit
    // hours, a colon and minutes below 60. Dates must exist, so 29 February 2019 fails, and second
    // 60 is refused.
    const char* badRoundTrip[] = {
        "",
        "garbage",
        "2019-05-04",
        "2019-05-04T17:23",
        "2019-5-04T17:23:00",
        "19-05-04T17:23:00",
        "2019-05-04 17:23:00",
        "2019-05-04T17:23:00.",
        "2019-05-04T17:23:00.12345678",
        "2019-05-04T17:23:00.1230000Zjunk",
        "2019-05-04T17:23:00.1230000z",
        "2019-05-04T17:23:00+0200",
        "2019-05-04T17:23:00+2:00",
        "2019-05-04T17:23:00+02:60",
        "2019-05-04T17:23:00+02:00:00",
        "2019-13-04T17:23:00",
        "2019-02-29T00:00:00",
        "2019-05-04T24:00:00",
        "2019-05-04T23:60:00",
        "2019-05-04T23:59:60",
        "0000-01-01T00:00:00",
        "-2019-05-04T17:23:00",
        // Offsets that move the moment out of years 1-9999.
        "0001-01-01T00:00:00.0000000+01:00",
        "9999-12-31T23:59:59.9999999-01:00",
    };
    // Leniency has limits here: minutes and seconds need two digits, the year needs four, and
    // exactly one space separates date and time. With AM or PM the hour must be 1 to 12, so both
    // 13 PM and 00 AM fail.
    const char* badGeneral[] = {
        "",
        "garbage",
        "13/01/2020 00:00:00",
        "02/30/2020 00:00:00",
        "00/10/2020 00:00:00",
        "01/01/20 00:00:00",
        "01/01/2020",
        "01/01/2020 25:00:00",
        "01/01/2020 12:60:00",
        "1/1/2020 0:0:0",
        "001/01/2020 00:00:00",
        "01/01/2020 00:00:00 XM",
        "01/01/2020 13:00:00 PM",
        "01/01/2020 00:00:00 AM",
        "01/01/2020 00:00:00 junk",
        "01/01/2020  00:00:00",
        "2020-01-01T00:00:00",
    };
    // The zone matters for the two out-of-range entries. Under UTC, +01:00 is a foreign offset,
    // and midnight of 1 January of year 1 would move to an hour before the range. In a zone at
    // +01:00 the same text is what the first local moment is written as, and it has to be
    // readable.
    ScopedTimeZone zone("UTC");
    LogCapture capture;
    for (const char* t : badRoundTrip) EXPECT_FALSE(DateTime::ParseRoundTrip(t).has_value()) << t;
    for (const char* t : badGeneral) EXPECT_FALSE(DateTime::ParseGeneralText(t).has_value()) << t;
    // Rejection is reported only through the empty result, so the parsers must leave the log
    // untouched for all these texts.
    EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
}  // namespace eng
