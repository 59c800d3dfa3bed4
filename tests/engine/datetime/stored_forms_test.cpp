// The three stored forms of a date-time: binary form (and its decimal text), round-trip text "O" and the
// general text, read back exactly in several time zones.

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/datetime/datetime.h"
#include "engine/datetime/scoped_time_zone.h"

namespace eng {
namespace {

using testing::ScopedTimeZone;

// Each round-trip test runs all samples under each kind, because the kind decides what is stored
// beside the ticks: bits 62 and 63 in the binary form, a Z, an offset or nothing in the round-trip
// text.
const DateTimeKind kKinds[] = {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local};

// Ticks worth storing: the ends of the range, leap days, midnights, sub-second ticks and the wall times
// that Central European clocks skip (31 March 2024 02:30) and pass twice (27 October 2024 02:30).
std::vector<int64_t> SampleTicks() {
    // The odd ticks added to some entries are finer than a millisecond, which the constructor
    // cannot express. 999 ms plus 9999 ticks, for instance, is the last tick before 1 March 2024,
    // so a form that rounds instead of keeping all seven digits would land on another day.
    return {
        0,
        1,
        DateTime(1, 1, 1, 12, 0, 0).Ticks() + 1234567,
        DateTime(1900, 1, 1).Ticks(),
        DateTime(1970, 1, 1).Ticks(),
        DateTime(2000, 2, 29, 6, 7, 8, 9).Ticks() + 1,
        DateTime(2019, 5, 4, 17, 23, 0, 123).Ticks(),
        DateTime(2024, 2, 29, 23, 59, 59, 999).Ticks() + 9999,
        DateTime(2024, 3, 31, 2, 30, 0).Ticks(),
        DateTime(2024, 10, 27, 2, 30, 0).Ticks() + 42,
        DateTime(2024, 6, 1).Ticks(),
        DateTime(9999, 12, 31).Ticks(),
        DateTime::MaxTicks,
    };
}

// Runs each test body with the process time zone set to the test parameter. The zone is set in
// SetUp and put back in TearDown, so nothing leaks into tests that run later in the same process.
class StoredForms : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // A skip here returns before the zone is set and keeps the test body from running.
        // TearDown still runs, and resetting the empty optional then does nothing.
        if (!testing::TimeZoneAvailable(GetParam())) GTEST_SKIP() << "no zone data for " << GetParam();
        zone_.emplace(GetParam());
    }
    void TearDown() override { zone_.reset(); }

private:
    // Optional because the zone name is known only in SetUp, and ScopedTimeZone can be neither
    // copied nor default-constructed. It has to be built in place by emplace.
    std::optional<ScopedTimeZone> zone_;
};

TEST_P(StoredForms, BinaryFormAndItsTextReadBackExactly) {
    for (DateTimeKind kind : kKinds) {
        for (int64_t ticks : SampleTicks()) {
            DateTime d(ticks, kind);
            // The expectations below compare bare numbers and kinds, so the trace is what tells
            // which sample failed.
            SCOPED_TRACE(d.ToRoundTrip());
            DateTime back = DateTime::FromBinary(d.ToBinary());
            EXPECT_EQ(back.Ticks(), ticks);
            EXPECT_EQ(back.Kind(), kind);
            // Local values have bit 63 set, so their decimal text starts with a minus sign. The
            // parser must therefore take the whole signed 64-bit range, not just digits.
            auto parsed = DateTime::ParseBinaryText(std::to_string(d.ToBinary()));
            ASSERT_TRUE(parsed.has_value());
            EXPECT_EQ(parsed->Ticks(), ticks);
            EXPECT_EQ(parsed->Kind(), kind);
        }
    }
}

// Local samples are the hard ones. In the Central European zones the skipped 02:30 of 31 March
// 2024 is written with +01:00; taken through UTC that is 01:30, which shows as 03:30. Reading back
// 02:30 means the wall time has to be kept when the offset is the one the zone itself would write.
TEST_P(StoredForms, RoundTripTextReadsBackExactly) {
    for (DateTimeKind kind : kKinds) {
        for (int64_t ticks : SampleTicks()) {
            DateTime d(ticks, kind);
            std::string text = d.ToRoundTrip();
            auto back = DateTime::ParseRoundTrip(text);
            ASSERT_TRUE(back.has_value()) << text;
            EXPECT_EQ(back->Ticks(), ticks) << text;
            EXPECT_EQ(back->Kind(), kind) << text;
        }
    }
}

TEST_P(StoredForms, GeneralTextReadsBackWholeSeconds) {
    for (DateTimeKind kind : kKinds) {
        for (int64_t ticks : SampleTicks()) {
            // The general text ends at whole seconds, so the fraction is cut off first. The last
            // tick of the range becomes 9999-12-31 23:59:59 exactly.
            DateTime d(ticks - ticks % TimeSpan::TicksPerSecond, kind);
            std::string text = d.ToGeneralText();
            auto back = DateTime::ParseGeneralText(text);
            ASSERT_TRUE(back.has_value()) << text;
            EXPECT_EQ(back->Ticks(), d.Ticks()) << text;
            // The text carries no kind, so a Utc or Unspecified value also comes back as Local
            // with its fields unchanged.
            EXPECT_EQ(back->Kind(), DateTimeKind::Local) << text;
        }
    }
}

TEST_P(StoredForms, EveryQuarterHourOfALocalYearReadsBackFromRoundTripText) {
    DateTime local(2024, 1, 1, DateTimeKind::Local);
    // 2024 is a leap year: 366 days of 96 quarter hours make 35,136 values. The assertions in the
    // loop end the test at the first mismatch instead of reporting thousands.
    for (int i = 0; i < 366 * 96; ++i, local = local.AddMinutes(15)) {
        auto back = DateTime::ParseRoundTrip(local.ToRoundTrip());
        ASSERT_TRUE(back.has_value()) << local.ToRoundTrip();
        ASSERT_EQ(back->Ticks(), local.Ticks()) << local.ToRoundTrip();
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, StoredForms,
                         ::testing::Values("UTC", testing::kCentralEuropeRule, "Europe/Warsaw",
                                           "Europe/Amsterdam", "America/St_Johns", "Australia/Lord_Howe",
                                           "Asia/Kolkata"),
                         [](const auto& info) {
                             std::string name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "America/St_Johns" becomes "America_St_Johns". Names must
                             // also stay distinct after the replacement.
                             for (char c : info.param)
                                 name.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
                             return name;
                         });

// Bit 62 marks Utc, bit 63 marks Local, and neither is set for Unspecified. For these ticks Utc
// adds 2^62, which gives 5248611892228617904, while Local gives the ticks minus 2^63, which is
// negative. Stored data depends on these exact numbers.
TEST(BinaryForm, KindBitsAreExact) {
    const int64_t ticks = 636'925'873'801'230'000;  // 2019-05-04 17:23:00.123
    const int64_t bit62 = int64_t{1} << 62;
    DateTime utc(ticks, DateTimeKind::Utc), local(ticks, DateTimeKind::Local), plain(ticks);
    EXPECT_EQ(utc.ToBinary(), ticks | bit62);
    EXPECT_EQ(utc.ToBinary(), 5'248'611'892'228'617'904);
    EXPECT_NE(utc.ToBinary() & bit62, 0);
    EXPECT_GT(utc.ToBinary(), 0);  // bit 63 clear
    EXPECT_EQ(local.ToBinary(), -8'586'446'163'053'545'808);
    EXPECT_LT(local.ToBinary(), 0);  // bit 63 set
    EXPECT_EQ(local.ToBinary() & bit62, 0);
    EXPECT_EQ(plain.ToBinary(), ticks);
    EXPECT_EQ(DateTime::MinValue().ToBinary(), 0);
    // Local ticks are stored as they are, whatever the machine's zone.
    EXPECT_EQ(static_cast<uint64_t>(local.ToBinary()) & ((uint64_t{1} << 62) - 1),
              static_cast<uint64_t>(ticks));
}

TEST(BinaryForm, BothKindBitsReadAsLocal) {
    // Built as unsigned because 3 shifted by 62 does not fit a signed 64-bit integer.
    const int64_t both = static_cast<int64_t>(uint64_t{3} << 62 | 636'925'873'801'230'000);
    EXPECT_EQ(DateTime::FromBinary(both).Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::FromBinary(both).Ticks(), 636'925'873'801'230'000);
}

TEST(BinaryForm, TicksBeyondTheYearsAreRejected) {
    const int64_t tooLate = DateTime::MaxTicks + 1;
    const int64_t utcTooLate = tooLate | int64_t{1} << 62;
    {
        // The inner block ends this capture before the next one begins, so the error logged by
        // FromBinary cannot show up in the check that ParseBinaryText logs nothing.
        LogCapture capture;
        EXPECT_EQ(DateTime::FromBinary(utcTooLate), DateTime::MinValue());
        EXPECT_TRUE(capture.Contains("binary form"));
    }
    LogCapture capture;
    EXPECT_FALSE(DateTime::ParseBinaryText(std::to_string(tooLate)).has_value());
    EXPECT_FALSE(DateTime::ParseBinaryText(std::to_string(utcTooLate)).has_value());
    EXPECT_TRUE(capture.Lines().empty());  // the caller logs
}

TEST(BinaryForm, TextParsing) {
    struct Case {
        const char* text;
        std::optional<int64_t> binary;
    };
    // Space around the number and a single leading sign are accepted; anything else beside the
    // decimal digits is refused. The last two entries overflow: one has twenty digits, the other
    // is one below the smallest 64-bit value.
    const Case cases[] = {
        {"5248611892228617904", 5'248'611'892'228'617'904},
        {"-8586446163053545808", -8'586'446'163'053'545'808},
        {"0", 0},
        {" 42\n", 42},
        {"+42", 42},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {"0x10", std::nullopt},
        {"1 2", std::nullopt},
        {"--5", std::nullopt},
        {"+-5", std::nullopt},
        {"+", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"-9223372036854775809", std::nullopt},
    };
    LogCapture capture;
    for (const Case& c : cases) {
        auto d = DateTime::ParseBinaryText(c.text);
        // Stops on disagreement, so that below a parsed value guarantees that the expected one is
        // there to be dereferenced.
        ASSERT_EQ(d.has_value(), c.binary.has_value()) << '"' << c.text << '"';
        if (d) {
            EXPECT_EQ(d->ToBinary(), *c.binary) << c.text;
        }
    }
    EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
}  // namespace eng
