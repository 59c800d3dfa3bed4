// VIP status on the manual clock: the points and the countdown derived from the stored expiry, extending
// it, the stored form, and what an unreadable stored expiry does.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/datetime/datetime.h"
#include "engine/store/store.h"
#include "store/vip/vip_status.h"
#include "support/engine_fixture.h"

namespace {

constexpr const char* kKey = VipStatus::VIP_EXPIRE_KEY;

// VipStatus caches the expiry in statics that outlive an engine, so the fixture resets it on both
// sides of each test. Time moves only through Jump, which lets the tests compare dates exactly.
class VipStatusTest : public eng::test::EngineTest {
protected:
    void SetUp() override { VipStatus::Reset(); }
    void TearDown() override { VipStatus::Reset(); }

    eng::Store& store() { return engine().store(); }
    eng::DateTime Now() { return engine().clock().Now(); }
    void Jump(eng::TimeSpan span) { engine().clock().Jump(span); }
    // Stores an expiry `left` from now, as a previous run would have, and forgets the cache.
    void StoreTimeLeft(eng::TimeSpan left) {
        store().SetString(kKey, VipStatus::DateTimeToString(Now() + left));
        // Without the reset an expiry cached earlier could answer the next query, and the text
        // just stored would not be read.
        VipStatus::Reset();
    }
};

TEST_F(VipStatusTest, NoStoredExpiryMeansNoVip) {
    EXPECT_EQ(VipStatus::VipPoints(), 0);
    EXPECT_FALSE(VipStatus::isVIP());
    EXPECT_EQ(VipStatus::ExpirationCountdown(), "");
    // Having no expiry is the normal state of a player without VIP, so it must not be logged as an
    // error.
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(VipStatusTest, AnEmptyStoredExpiryMeansNoVip) {
    // The key exists here but holds no text. That is treated like a missing key, quietly, unlike
    // the unreadable texts further down, which are logged.
    store().SetString(kKey, "");
    EXPECT_EQ(VipStatus::VipPoints(), 0);
    EXPECT_EQ(VipStatus::ExpirationCountdown(), "");
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(VipStatusTest, SevenPointsLastSevenDaysAndCountDown) {
    const eng::DateTime now = Now();
    VipStatus::AddVipPoints(7);
    EXPECT_EQ(VipStatus::ExpirationDay(), now.AddDays(7));
    EXPECT_EQ(VipStatus::VipPoints(), 7);
    EXPECT_TRUE(VipStatus::isVIP());
    Jump(eng::TimeSpan::FromSeconds(1));
    EXPECT_EQ(VipStatus::ExpirationCountdown(), "6d 23:59:59");
    // The four arguments are days, hours, minutes and seconds, the same time left as in the text
    // above.
    EXPECT_EQ(VipStatus::expirationTs, eng::TimeSpan(6, 23, 59, 59));
    EXPECT_EQ(VipStatus::VipPoints(), 7) << "a started day counts as a whole point";
}

TEST_F(VipStatusTest, AddingToARunningVipExtendsItsExpiry) {
    StoreTimeLeft(eng::TimeSpan::FromDays(2.5));
    const eng::DateTime before = VipStatus::ExpirationDay();
    VipStatus::AddVipPoints(3);
    // The three days are added to the old expiry and not to the present time, so the 2.5 days
    // still running are kept.
    EXPECT_EQ(VipStatus::ExpirationDay(), before.AddDays(3));
    EXPECT_EQ(VipStatus::VipPoints(), 6) << "5.5 days left round up to 6";
}

TEST_F(VipStatusTest, AddingAfterExpiryRestartsFromNow) {
    StoreTimeLeft(-eng::TimeSpan::FromDays(3));
    EXPECT_EQ(VipStatus::VipPoints(), 0);
    VipStatus::AddVipPoints(2);
    // Counting from the old expiry would give -3 + 2 = -1 days and leave the buyer without VIP, so
    // a lapsed expiry is replaced by the present time.
    EXPECT_EQ(VipStatus::ExpirationDay(), Now().AddDays(2));
    EXPECT_EQ(VipStatus::VipPoints(), 2);
}

TEST_F(VipStatusTest, PointsRunOutWithTheClock) {
    VipStatus::AddVipPoints(1);
    // Of the 24 hours 10 remain; below a full day the countdown drops its day part.
    Jump(eng::TimeSpan::FromHours(14));
    EXPECT_EQ(VipStatus::VipPoints(), 1);
    EXPECT_EQ(VipStatus::ExpirationCountdown(), "10:00:00");
    // 14 + 10 hours is exactly the expiry. With zero time left VIP is already over, so the last
    // moment does not count as a started day.
    Jump(eng::TimeSpan::FromHours(10));
    EXPECT_EQ(VipStatus::VipPoints(), 0);
    EXPECT_FALSE(VipStatus::isVIP());
    EXPECT_EQ(VipStatus::ExpirationCountdown(), "");
    Jump(eng::TimeSpan::FromSeconds(1));
    EXPECT_EQ(VipStatus::ExpirationCountdown(), "") << "a past expiry shows no negative countdown";
}

// `left` is measured from now and is negative for an expiry in the past. `points` is that time in
// days, rounded up, and `countdown` is empty once nothing is left.
struct CountdownCase {
    const char* name;
    eng::TimeSpan left;
    int points;
    const char* countdown;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in place of its raw
// bytes.
void PrintTo(const CountdownCase& c, std::ostream* os) {
    *os << c.name;
}

class VipCountdown : public VipStatusTest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(VipCountdown, ShowsPointsAndTimeLeft) {
    StoreTimeLeft(GetParam().left);
    EXPECT_EQ(VipStatus::VipPoints(), GetParam().points);
    EXPECT_EQ(VipStatus::ExpirationCountdown(), GetParam().countdown);
}

// The cases sit close around one day because points and text change at different moments: at
// exactly 24 hours the text gains its "1d" but the points stay at 1, and one second more makes
// them 2. Three TimeSpan arguments start at hours, four at days. The names become part of the test
// names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, VipCountdown,
    ::testing::Values(CountdownCase{"TenHours", eng::TimeSpan(10, 0, 0), 1, "10:00:00"},
                      CountdownCase{"OneSecond", eng::TimeSpan(0, 0, 1), 1, "00:00:01"},
                      CountdownCase{"JustUnderADay", eng::TimeSpan(23, 59, 59), 1, "23:59:59"},
                      CountdownCase{"ExactlyADay", eng::TimeSpan(1, 0, 0, 0), 1, "1d 00:00:00"},
                      CountdownCase{"ADayAndASecond", eng::TimeSpan(1, 0, 0, 1), 2, "1d 00:00:01"},
                      CountdownCase{"TwelveDaysFiveMinutes", eng::TimeSpan(12, 0, 5, 0), 13, "12d 00:05:00"},
                      CountdownCase{"Over", eng::TimeSpan(0, 0, 0), 0, ""},
                      CountdownCase{"LongOver", -eng::TimeSpan(3, 0, 0, 0), 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The stored text is one signed 64-bit number in decimal: the ticks fill the low 62 bits and the
// kind of date sits in the two above them.
TEST_F(VipStatusTest, StoredExpiryIsUtcTicksMarkedLocal) {
    VipStatus::AddVipPoints(7);
    const std::string text = store().GetString(kKey);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.front(), '-') << "the local-time mark is the sign bit";
    const int64_t value = std::stoll(text);
    // The mask clears the two top bits and leaves the ticks. The value is made unsigned first, so
    // that the masking works on the plain bit pattern of a negative number.
    const int64_t ticks = static_cast<int64_t>(static_cast<uint64_t>(value) & ((uint64_t{1} << 62) - 1));
    // The ticks are in UTC, so the stored moment does not shift with the time zone, while reading
    // it back gives a local date again.
    EXPECT_EQ(ticks, Now().AddDays(7).ToUniversalTime().Ticks());
    EXPECT_EQ(VipStatus::StringToDateTime(text), Now().AddDays(7));
    EXPECT_EQ(VipStatus::StringToDateTime(text).Kind(), eng::DateTimeKind::Local);
}

TEST_F(VipStatusTest, ExpiryOutlivesARestart) {
    VipStatus::AddVipPoints(3);
    store().Save();
    Restart();
    // The statics survive the engine's restart. Without this reset the 3 points could come from
    // the cache and would prove nothing about the saved store.
    VipStatus::Reset();
    EXPECT_EQ(VipStatus::VipPoints(), 3);
}

struct BadExpiryCase {
    const char* name;
    const char* text;
};

void PrintTo(const BadExpiryCase& c, std::ostream* os) {
    *os << c.name;
}

class VipUnreadableExpiry : public VipStatusTest, public ::testing::WithParamInterface<BadExpiryCase> {};

TEST_P(VipUnreadableExpiry, CountsAsNoVipIsLoggedAndKeepsTheOtherValues) {
    // The neighbouring values are there to show that one bad text neither clears nor changes the
    // rest of the store.
    store().SetInt("Gems", 120);
    store().SetString("PromoOfferExireTime", "5249291008000000000");
    store().SetString(kKey, GetParam().text);
    store().Save();
    // This first query reads the bad text, which then counts as no VIP.
    EXPECT_EQ(VipStatus::VipPoints(), 0);
    EXPECT_FALSE(VipStatus::isVIP());
    EXPECT_EQ(VipStatus::ExpirationCountdown(), "");
    EXPECT_TRUE(log().Contains("VIP: the stored expiry")) << "the bad text is reported";
    EXPECT_EQ(store().GetInt("Gems"), 120);
    EXPECT_EQ(store().GetString("PromoOfferExireTime"), "5249291008000000000");
    EXPECT_EQ(store().GetString(kKey), GetParam().text) << "nothing is rewritten until VIP is extended";

    // The bad text gives no date to extend, so the new expiry is now plus two days and overwrites
    // it with a readable one.
    VipStatus::AddVipPoints(2);
    EXPECT_EQ(VipStatus::VipPoints(), 2) << "an extension starts from now";
    EXPECT_EQ(VipStatus::StringToDateTime(store().GetString(kKey)), Now().AddDays(2));
}

// Each text fails for a different reason. "-8584912345678901234x" shows that the whole text must
// be a number, not just its start. "99999999999999999999" is above the 64-bit maximum of
// 9223372036854775807. "4611686018427387903" is 2^62 - 1, so it parses, but it exceeds
// 3155378975999999999, the last tick of the year 9999. The last is a valid date in the wrong form.
INSTANTIATE_TEST_SUITE_P(Texts, VipUnreadableExpiry,
                         ::testing::Values(BadExpiryCase{"Words", "next tuesday"},
                                           BadExpiryCase{"TrailingLetters", "-8584912345678901234x"},
                                           BadExpiryCase{"Fraction", "12.5"},
                                           BadExpiryCase{"BeyondSixtyFourBits", "99999999999999999999"},
                                           BadExpiryCase{"TicksBeyondYear9999", "4611686018427387903"},
                                           BadExpiryCase{"RoundTripText", "2026-06-22T12:00:00.0000000Z"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VipStatusTest, PointCountsOutOfRangeChangeNothing) {
    // The counts are zero, a negative one and the first above the upper limit; a refused count
    // must not even create the key.
    for (int points : {0, -1, VipStatus::kMaxPointsAtOnce + 1}) {
        VipStatus::AddVipPoints(points);
        EXPECT_EQ(VipStatus::VipPoints(), 0) << points;
        EXPECT_FALSE(store().HasKey(kKey)) << points;
    }
    // One line for each refused count; the VipPoints calls in between add none.
    EXPECT_EQ(log().Lines().size(), 3u);
}

}  // namespace
