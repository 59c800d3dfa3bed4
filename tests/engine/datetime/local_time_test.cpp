// Conversions between UTC and the machine's local time, in zones with and without daylight-saving time.

#include <gtest/gtest.h>

#include "engine/datetime/datetime.h"
#include "engine/datetime/scoped_time_zone.h"

namespace eng {
namespace {

using testing::ScopedTimeZone;

struct Conversion {
    const char* zone;
    DateTime from;  // kind says the direction: Utc converts to local, Local to UTC
    DateTime to;
};

DateTime Utc(int y, int mo, int d, int h, int mi, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, 0, DateTimeKind::Utc);
}
DateTime Local(int y, int mo, int d, int h, int mi, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, 0, DateTimeKind::Local);
}

TEST(LocalTime, ConversionsAcrossDaylightSavingChanges) {
    const char* cet = testing::kCentralEuropeRule;
    const Conversion cases[] = {
        {cet, Utc(2024, 1, 15, 11, 0), Local(2024, 1, 15, 12, 0)},
        {cet, Utc(2024, 7, 1, 10, 0), Local(2024, 7, 1, 12, 0)},
        // Clocks go forward at 01:00 UTC on 31 March 2024.
        {cet, Utc(2024, 3, 31, 0, 59, 59), Local(2024, 3, 31, 1, 59, 59)},
        {cet, Utc(2024, 3, 31, 1, 0), Local(2024, 3, 31, 3, 0)},
        // Clocks go back at 01:00 UTC on 27 October 2024: two instants show 02:30.
        {cet, Utc(2024, 10, 27, 0, 30), Local(2024, 10, 27, 2, 30)},
        {cet, Utc(2024, 10, 27, 1, 30), Local(2024, 10, 27, 2, 30)},
        {cet, Local(2024, 1, 15, 12, 0), Utc(2024, 1, 15, 11, 0)},
        {cet, Local(2024, 7, 1, 12, 0), Utc(2024, 7, 1, 10, 0)},
        {cet, Local(2024, 10, 27, 1, 59), Utc(2024, 10, 26, 23, 59)},
        {cet, Local(2024, 10, 27, 3, 0), Utc(2024, 10, 27, 2, 0)},
        // A twice-shown wall time is read as standard time; a skipped one with the offset before the change.
        {cet, Local(2024, 10, 27, 2, 30), Utc(2024, 10, 27, 1, 30)},
        {cet, Local(2024, 3, 31, 2, 30), Utc(2024, 3, 31, 1, 30)},
        {"Europe/Warsaw", Local(2024, 3, 31, 2, 30), Utc(2024, 3, 31, 1, 30)},
        {"Europe/Warsaw", Utc(2024, 10, 27, 0, 30), Local(2024, 10, 27, 2, 30)},
        // Local mean time before standard zones: Warsaw ran 1:24 ahead of UTC.
        {"Europe/Warsaw", Utc(1850, 6, 1, 0, 0), Local(1850, 6, 1, 1, 24)},
        // Southern hemisphere, half-hour daylight saving.
        {"Australia/Lord_Howe", Local(2024, 1, 15, 12, 0), Utc(2024, 1, 15, 1, 0)},
        {"Australia/Lord_Howe", Local(2024, 7, 15, 12, 0), Utc(2024, 7, 15, 1, 30)},
        {"America/St_Johns", Local(2024, 1, 15, 12, 0), Utc(2024, 1, 15, 15, 30)},
        {"America/St_Johns", Utc(2024, 7, 15, 14, 30), Local(2024, 7, 15, 12, 0)},
        {"Asia/Kolkata", Local(2024, 1, 15, 12, 0), Utc(2024, 1, 15, 6, 30)},
        {"UTC", Local(2024, 1, 15, 12, 0), Utc(2024, 1, 15, 12, 0)},
    };
    for (const Conversion& c : cases) {
        if (!testing::TimeZoneAvailable(c.zone)) continue;
        ScopedTimeZone zone(c.zone);
        bool toLocal = c.from.Kind() == DateTimeKind::Utc;
        DateTime got = toLocal ? c.from.ToLocalTime() : c.from.ToUniversalTime();
        EXPECT_EQ(got.Ticks(), c.to.Ticks())
            << c.zone << ": " << c.from.ToRoundTrip() << " gave " << got.ToRoundTrip();
        EXPECT_EQ(got.Kind(), c.to.Kind()) << c.zone << ": " << c.from.ToRoundTrip();
    }
}

TEST(LocalTime, ConversionOfAValueAlreadyOfThatKindIsItself) {
    ScopedTimeZone zone(testing::kCentralEuropeRule);
    DateTime utc = Utc(2024, 7, 1, 10, 0), local = Local(2024, 7, 1, 10, 0);
    EXPECT_EQ(utc.ToUniversalTime().Ticks(), utc.Ticks());
    EXPECT_EQ(utc.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.ToLocalTime().Ticks(), local.Ticks());
    EXPECT_EQ(local.ToLocalTime().Kind(), DateTimeKind::Local);
    // Unspecified values are read as local time on the way to UTC and as UTC on the way to local time.
    DateTime plain(2024, 7, 1, 12, 0, 0);
    EXPECT_EQ(plain.ToUniversalTime(), Utc(2024, 7, 1, 10, 0));
    EXPECT_EQ(plain.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(plain.ToLocalTime(), Local(2024, 7, 1, 14, 0));
    EXPECT_EQ(plain.ToLocalTime().Kind(), DateTimeKind::Local);
}

TEST(LocalTime, UnixSecondsOfLocalValuesCountFromUtc) {
    ScopedTimeZone zone(testing::kCentralEuropeRule);
    EXPECT_EQ(Local(2019, 5, 4, 19, 23).ToUnixSeconds(), 1556990580);
    EXPECT_EQ(Utc(2019, 5, 4, 17, 23).ToUnixSeconds(), 1556990580);
    EXPECT_EQ(DateTime::FromUnixSeconds(1556990580).ToLocalTime(), Local(2019, 5, 4, 19, 23));
}

TEST(LocalTime, ConversionsAtTheEndsOfTheYearsStayInRange) {
    for (const char* tz : {testing::kCentralEuropeRule, "America/St_Johns", "Pacific/Kiritimati"}) {
        if (!testing::TimeZoneAvailable(tz)) continue;
        ScopedTimeZone zone(tz);
        for (DateTime d : {DateTime::MinValue(), DateTime::MaxValue()}) {
            for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
                DateTime v = d.SpecifyKind(kind);
                for (DateTime r : {v.ToLocalTime(), v.ToUniversalTime()}) {
                    EXPECT_GE(r.Ticks(), 0) << tz;
                    EXPECT_LE(r.Ticks(), DateTime::MaxTicks) << tz;
                }
            }
        }
    }
}

class LocalTimeSweep : public ::testing::TestWithParam<const char*> {};

TEST_P(LocalTimeSweep, EveryQuarterHourOfAYearConvertsConsistently) {
    if (!testing::TimeZoneAvailable(GetParam())) GTEST_SKIP() << "no zone data for " << GetParam();
    ScopedTimeZone zone(GetParam());
    DateTime utc = Utc(2024, 1, 1, 0, 0);
    int twiceShown = 0;
    for (int i = 0; i < 366 * 96; ++i, utc = utc.AddMinutes(15)) {
        DateTime local = utc.ToLocalTime();
        DateTime back = local.ToUniversalTime();
        // A wall time that some instant shows always converts back to an instant showing that wall time ...
        ASSERT_EQ(back.ToLocalTime().Ticks(), local.Ticks()) << utc.ToRoundTrip();
        // ... which is the same instant unless the clocks show that wall time twice.
        if (back != utc) {
            ++twiceShown;
            EXPECT_LE((back - utc).Duration(), TimeSpan::FromHours(1)) << utc.ToRoundTrip();
        }
    }
    // Clocks go back once a year in these zones: the overlap (one hour, or half an hour on Lord Howe Island)
    // holds a few quarter hours, never more than four.
    EXPECT_GE(twiceShown, 2);
    EXPECT_LE(twiceShown, 4);
}

INSTANTIATE_TEST_SUITE_P(DaylightSavingZones, LocalTimeSweep,
                         ::testing::Values(testing::kCentralEuropeRule, "Europe/Warsaw", "America/St_Johns",
                                           "Australia/Lord_Howe"),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param; *c; ++c) {
                                 name.push_back(std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_');
                             }
                             return name;
                         });

}  // namespace
}  // namespace eng
