// Analytics: day retention counted from the first launch on the local calendar.
#include "services/analytics/analytics_retention.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "engine/store/store.h"
#include "game/services/analytics_fixture.h"
#include "services/analytics/analytics_buckets.h"

namespace analytics_test {
namespace {

using eng::DateTime;
using eng::DateTimeKind;

// Replays launches on chosen dates and checks which retention report each one sends. At builds a
// local time in June 2026, the clock is set to it before Start or through Relaunch, and Reports
// turns the run's events into text to compare. The store and the analytics file carry over between
// launches while Reports sees only the current run, so the order of launches within a test
// matters. The day is the number of calendar days since the first start plus one, and RetentionKey
// turns it into the parameter's key.
DateTime At(int day, int hour, int minute = 0) {
    return DateTime(2026, 6, day, hour, minute, 0, 0, DateTimeKind::Local);
}

// The retention events of this run as "key=day".
std::vector<std::string> Reports() {
    // Whole lists are compared with the result, so an unexpected extra report fails a test as
    // surely as a missing one.
    std::vector<std::string> out;
    for (const auto& e : AnalyticsMain::Instance.Get()->Sent())
        if (e.name == "Retention")
            for (const auto& [key, value] : e.params)
                out.push_back(key + "=" + std::to_string(std::get<int64_t>(value)));
    return out;
}

using Strings = std::vector<std::string>;

TEST_F(AnalyticsTest, RetentionFirstLaunchDayOneDayTwoAndNothingTwiceADay) {
    engine().clock().SetNow(At(15, 12));
    Start();
    EXPECT_EQ(Reports(), Strings{"run day 0 to 7=-1"}) << "the first launch, and no day report";
    // The default of 7 tells a stored 0 apart from a missing key.
    EXPECT_EQ(engine().store().GetInt(AnalyticsRetention::kFirstTimeReportedKey, 7), 0);
    EXPECT_FALSE(engine().store().HasKey(AnalyticsRetention::kLastDayReportedKey));

    Relaunch(At(15, 18));
    EXPECT_EQ(Reports(), Strings{"run day 0 to 7=1"}) << "a second launch on the first day is day 1";

    // June 16 is one calendar day after June 15, and counting starts at 1, so this is day 2.
    Relaunch(At(16, 9));
    EXPECT_EQ(Reports(), Strings{"run day 0 to 7=2"}) << "the next calendar day is day 2";

    Relaunch(At(16, 21));
    EXPECT_EQ(Reports(), Strings{}) << "a second launch that day sends nothing";
    EXPECT_EQ(engine().store().GetInt(AnalyticsRetention::kLastDayReportedKey), 2);

    const auto lines = FileEvents();
    int retention = 0;
    // Each comparison adds 0 or 1. The file spans all four launches, which reported -1, 1, 2 and
    // nothing, hence three lines.
    for (const auto& l : lines) retention += l["name"] == "Retention";
    EXPECT_EQ(retention, 3) << "the reports reached the analytics file";
}

TEST_F(AnalyticsTest, RetentionCountsCalendarDaysNotHours) {
    engine().clock().SetNow(At(15, 23, 59));
    Start();
    Relaunch(At(16, 0, 1));
    EXPECT_EQ(Reports(), Strings{"run day 0 to 7=2"}) << "two minutes later, but the next day";
}

TEST_F(AnalyticsTest, RetentionSkippedDaysReportTheDayReachedAndLateDaysUseTheWeekBuckets) {
    engine().clock().SetNow(At(1, 10));
    Start();
    // Nine days after June 1 is day 10; the days in between are not reported afterwards.
    Relaunch(At(1, 10).AddDays(9));
    EXPECT_EQ(Reports(), Strings{"day 8 to 14=10"});
    Relaunch(At(1, 10).AddDays(90));
    EXPECT_EQ(Reports(), Strings{"day 85 to 91=91"});
    // Day 91 closes the last weekly bucket, so one day later the key is just "day".
    Relaunch(At(1, 10).AddDays(91));
    EXPECT_EQ(Reports(), Strings{"day=92"});
    // This would be day 31, below the 92 already reported, so nothing is sent.
    Relaunch(At(1, 10).AddDays(30));
    EXPECT_EQ(Reports(), Strings{}) << "a clock set back reports no earlier day";
}

TEST_F(AnalyticsTest, RetentionFirstStartDateIsStoredAsTheLocalMidnightBinaryForm) {
    engine().clock().SetNow(At(15, 12, 30));
    Start();
    const std::string text = engine().store().GetString(AnalyticsRetention::kFirstStartDateKey);
    auto date = DateTime::ParseBinaryText(text);
    ASSERT_TRUE(date) << text;
    // The time of day is cut off: a start at 12:30 is stored as midnight of the same date.
    EXPECT_EQ(*date, DateTime(2026, 6, 15, DateTimeKind::Local));
    EXPECT_EQ(date->Kind(), DateTimeKind::Local);
    EXPECT_EQ(text, std::to_string(DateTime(2026, 6, 15, DateTimeKind::Local).ToBinary()));
}

TEST_F(AnalyticsTest, RetentionAStoredFirstStartDateThatDoesNotParseIsLoggedAndCountingRestarts) {
    engine().store().SetString(AnalyticsRetention::kFirstStartDateKey, "yesterday");
    // Marks the first launch as already reported, so the unreadable date leads to day 1 and not to
    // another -1.
    engine().store().SetInt(AnalyticsRetention::kFirstTimeReportedKey, 0);
    engine().store().Save();
    engine().clock().SetNow(At(20, 8));
    Start();
    EXPECT_TRUE(log().Contains("Analytics: the stored first-start date does not read as a date: yesterday"));
    EXPECT_EQ(Reports(), Strings{"run day 0 to 7=1"}) << "not reported as a first launch";
    auto date = DateTime::ParseBinaryText(engine().store().GetString(AnalyticsRetention::kFirstStartDateKey));
    ASSERT_TRUE(date);
    // The unreadable text has been replaced with today's date, from which later launches count.
    EXPECT_EQ(*date, DateTime(2026, 6, 20, DateTimeKind::Local));
}

struct KeyCase {
    const char* name;
    int day;
    const char* key;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

// Needs no engine, since the key depends on the day number alone.
class RetentionKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(RetentionKeyTest, DayBucket) {
    EXPECT_EQ(analytics_buckets::RetentionKey(GetParam().day), GetParam().key);
}

// The rows pair the last day of a bucket with the first of the next, such as 7 and 8, 14 and 15,
// 84 and 85, 91 and 92. The first launch's -1 shares the first week's key, while -2 falls through
// to the plain "day" used after day 91.
INSTANTIATE_TEST_SUITE_P(
    Days, RetentionKeyTest,
    ::testing::Values(KeyCase{"FirstLaunch", -1, "run day 0 to 7"}, KeyCase{"Day1", 1, "run day 0 to 7"},
                      KeyCase{"Day7", 7, "run day 0 to 7"}, KeyCase{"Day8", 8, "day 8 to 14"},
                      KeyCase{"Day14", 14, "day 8 to 14"}, KeyCase{"Day15", 15, "day 15 to 21"},
                      KeyCase{"Day84", 84, "day 78 to 84"}, KeyCase{"Day85", 85, "day 85 to 91"},
                      KeyCase{"Day91", 91, "day 85 to 91"}, KeyCase{"Day92", 92, "day"},
                      KeyCase{"Day400", 400, "day"}, KeyCase{"BeforeFirstLaunch", -2, "day"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace analytics_test
