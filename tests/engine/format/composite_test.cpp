/*
 * Checks the composite formatter, which fills numbered items such as {0:00} from a list of
 * arguments, and the ZeroPad helper. Good patterns go through tables: ExpectTable runs each row
 * through FormatArgs and demands the exact text and an empty log. Bad patterns must come back
 * unchanged with one log line that holds the pattern and the reason. The variadic Format gets a
 * test of its own with plain C++ values. A LogCapture on the stack collects what is logged, so it
 * is created before the calls it watches.
 */
#include "engine/format/composite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/log.h"

namespace eng {
namespace {

struct Case {
    const char* pattern;
    std::vector<FormatArg> args;
    const char* expected;
};

// One capture spans the whole table, so a single logged line fails the test even when each text is
// right.
void ExpectTable(const std::vector<Case>& cases) {
    LogCapture capture;
    for (const Case& c : cases) {
        EXPECT_EQ(FormatArgs(c.pattern, c.args), c.expected) << "pattern " << c.pattern;
    }
    // The streamed front() runs only when the check fails, that is when there is a line to show;
    // gtest does not evaluate the message on success.
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
}

// An argument the pattern never uses is no error: {1} with two arguments gives "2" and logs
// nothing. A mask sets a minimum width, so 1234 under 000 keeps its four digits.
TEST(CompositeFormat, PatternsTheGameUses) {
    ExpectTable({
        {"{0}", {5}, "5"},
        {"{1}", {1, 2}, "2"},
        {"{0}/{1}", {3, 10}, "3/10"},
        {"{0}h {1}m {2}s", {1, 2, 3}, "1h 2m 3s"},
        {"{0}m {1}s", {12, 0}, "12m 0s"},
        {"{0:00}:{1:00}:{2:00}", {1, 5, 9}, "01:05:09"},
        {"{0:00}:{1:00}", {59, 59}, "59:59"},
        {"{0:D2}:{1:D2}:{2:D2}", {7, 5, 9}, "07:05:09"},
        {"{0}d {1:00}:{2:00}:{3:00}", {2, 3, 4, 5}, "2d 03:04:05"},
        {"Level.{0:000}.StarsCount", {7}, "Level.007.StarsCount"},
        {"Level.{0:000}.StarsCount", {1234}, "Level.1234.StarsCount"},
        {"Lvl{0:000}-{1:000}", {11, 20}, "Lvl011-020"},
        {"{0:0000}", {42}, "0042"},
        {"You got {0} {1}!", {3, "Gems"}, "You got 3 Gems!"},
        {"Come back in {0} for your next reward",
         {std::string("07:05:09")},
         "Come back in 07:05:09 for your next reward"},
        {"no items", {}, "no items"},
        {"", {}, ""},
        {"{0}{0}{0}", {1}, "111"},
    });
}

// The sign is not counted as a digit: -5 under 00 is "-05", three characters. The # digit shows
// nothing for a zero, so {0:#} turns 0 into empty text, while #0 and D0 still print "0".
TEST(CompositeFormat, ZeroPaddingKeepsTheSignInFront) {
    ExpectTable({
        {"{0:00}", {0}, "00"},
        {"{0:00}", {123}, "123"},
        {"{0:00}", {-5}, "-05"},
        {"{0:000}", {-7}, "-007"},
        {"{0:000}", {-1234}, "-1234"},
        {"{0:D2}", {-7}, "-07"},
        {"{0:D2}", {123}, "123"},
        {"{0:D}", {-42}, "-42"},
        {"{0:d3}", {4}, "004"},
        {"{0:D0}", {0}, "0"},
        {"{0:#}", {0}, ""},
        {"{0:#0}", {0}, "0"},
        {"{0:00}", {int64_t{-90}}, "-90"},
    });
}

// The smallest int64_t has no positive counterpart in its type, so negating it to get the digits
// would overflow. D21 pads its 19 digits with two zeros after the sign. A plain char prints as a
// character, an unsigned char as a number.
TEST(CompositeFormat, IntegersOfEveryWidth) {
    ExpectTable({
        {"{0}", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
        {"{0}", {std::numeric_limits<int64_t>::max()}, "9223372036854775807"},
        {"{0}", {std::numeric_limits<uint64_t>::max()}, "18446744073709551615"},
        {"{0:D21}", {std::numeric_limits<int64_t>::min()}, "-009223372036854775808"},
        {"{0}", {short{-3}}, "-3"},
        {"{0}", {static_cast<unsigned char>(200)}, "200"},
        {"{0}", {'x'}, "x"},
        {"{0} {1}", {true, false}, "True False"},
    });
}

// N and F without a number mean two decimals. Integers are accepted too, as 5 under F1 gives
// "5.0". Optional # decimals drop trailing zeros: under 0.## the value 2.0 is "2", but 0.00 keeps
// them.
TEST(CompositeFormat, ThousandsAndDecimals) {
    ExpectTable({
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N0}", {-1234}, "-1,234"},
        {"{0:N0}", {999}, "999"},
        {"{0:N0}", {1000}, "1,000"},
        {"{0:N0}", {0}, "0"},
        {"{0:N}", {1234}, "1,234.00"},
        {"{0:N2}", {1234567.891}, "1,234,567.89"},
        {"{0:N0}", {1234567.6}, "1,234,568"},
        {"{0:N1}", {-0.26}, "-0.3"},
        {"{0:F1}", {3.14159}, "3.1"},
        {"{0:F1}", {5}, "5.0"},
        {"{0:F2}", {2.0}, "2.00"},
        {"{0:F2}", {0.5f}, "0.50"},
        {"{0:F}", {1.5}, "1.50"},
        {"{0:F0}", {99.9}, "100"},
        {"{0:F1}", {1.26}, "1.3"},
        // Rounding works on the exact binary value: 0.05 is a little above 0.05, 1.005 a little below 1.005.
        {"{0:F1}", {0.05}, "0.1"},
        {"{0:F2}", {1.005}, "1.00"},
        {"{0:F2}", {1e20}, "100000000000000000000.00"},
        {"{0:#,##0}", {1234567}, "1,234,567"},
        {"{0:0.##}", {3.14159}, "3.14"},
        {"{0:0.##}", {2.0}, "2"},
        {"{0:0.00}", {2.5f}, "2.50"},
        {"{0:#.#}", {0.25}, ".3"},
    });
}

TEST(CompositeFormat, FloatsInCustomFormatsRoundHalvesAwayFromZero) {
    ExpectTable({
        {"{0:00}", {5.0}, "05"},
        {"{0:00}", {2.5}, "03"},
        {"{0:00}", {-2.5}, "-03"},
        {"{0:00}", {59.6f}, "60"},
        {"{0:00}", {9.49}, "09"},
        // A negative value that rounds to zero shows no sign.
        {"{0:00}", {-0.4}, "00"},
        {"{0:000}", {-7.0}, "-007"},
    });
}

// A float must be printed from its own precision: 0.1f widened to double first would show
// 0.10000000149011612. The exponent form depends on the digits needed as well as on size: 1e15
// becomes 1E+15, yet the larger 1234567890123456 stays plain because it needs all 16 digits. Small
// values switch between 0.0001 and 0.00001. NaN and the infinities ignore the format.
TEST(CompositeFormat, FloatsWithoutFormatPrintTheShortestExactText) {
    ExpectTable({
        {"{0}", {0.5}, "0.5"},
        {"{0}", {3.0}, "3"},
        {"{0}", {-2.5}, "-2.5"},
        {"{0}", {0.0}, "0"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {1.1f}, "1.1"},
        {"{0}", {0.1 + 0.2}, "0.30000000000000004"},
        {"{0}", {1.0 / 3.0}, "0.3333333333333333"},
        {"{0}", {123456789012345.0}, "123456789012345"},
        {"{0}", {1234567890123456.0}, "1234567890123456"},
        {"{0}", {1e15}, "1E+15"},
        {"{0}", {1.5e300}, "1.5E+300"},
        {"{0}", {0.0001}, "0.0001"},
        {"{0}", {0.00001}, "1E-05"},
        {"{0}", {-1.25e-7}, "-1.25E-07"},
        {"{0}", {1e7f}, "1E+07"},
        {"{0}", {16777216.0f}, "16777216"},
        {"{0}", {1234567.0f}, "1234567"},
        {"{0}", {-60.0f}, "-60"},
        {"{0:G}", {0.5}, "0.5"},
        {"{0:R}", {2.25}, "2.25"},
        {"{0}", {std::nan("")}, "NaN"},
        {"{0:00}", {std::numeric_limits<double>::infinity()}, "Infinity"},
        {"{0:F2}", {-std::numeric_limits<float>::infinity()}, "-Infinity"},
    });
}

// In {{{0}}} the first two braces make a literal one, then {0} is the item, then the last two
// close the literal. Alignment pads the finished text, right-aligned for a positive width and
// left-aligned for a negative one: 7 under 00 is "07", and width 3 adds one space. Longer text is
// not cut.
TEST(CompositeFormat, BracesAlignmentAndText) {
    ExpectTable({
        {"{{0}}", {5}, "{0}"},
        {"{{{0}}}", {5}, "{5}"},
        {"}}{{", {}, "}{"},
        {"[{0,4}]", {7}, "[   7]"},
        {"[{0,-4}]", {7}, "[7   ]"},
        {"[{0,3:00}]", {7}, "[ 07]"},
        {"[{0,2}]", {"long"}, "[long]"},
        {"{0:00}", {"text ignores formats"}, "text ignores formats"},
        {"{0}", {static_cast<const char*>(nullptr)}, ""},
        {"{0} {1}", {std::string_view("a"), std::string("b")}, "a b"},
    });
}

TEST(CompositeFormat, VariadicFormatTakesPlainArguments) {
    std::string gems = "Gems";
    EXPECT_EQ(Format("You got {0} {1}!", 3, gems), "You got 3 Gems!");
    EXPECT_EQ(Format("{0:00}:{1:00}:{2:00}", 1LL, 2L, 3u), "01:02:03");
    // 2.25 is exact in binary, a true half, and F1 takes it down to 2.2. Custom masks round such
    // halves away from zero instead, as 0.25 under #.# gives ".3".
    EXPECT_EQ(Format("{0} {1:F1} {2}", 0.5f, 2.25, "x"), "0.5 2.2 x");
    EXPECT_EQ(Format("plain"), "plain");
}

TEST(CompositeFormat, MalformedPatternsAreLoggedAndReturnedUnchanged) {
    struct Bad {
        const char* pattern;
        std::vector<FormatArg> args;
        const char* reason;  // part of the logged line
    };
    const std::vector<Bad> cases = {
        {"{0", {1}, "not closed"},
        {"Level.{0:000.StarsCount", {1}, "not closed"},
        {"close } alone", {}, "no matching"},
        {"{1}", {1}, "argument 1 is used but only 1 given"},
        {"{0}", {}, "only 0 given"},
        {"{}", {1}, "index"},
        {"{a}", {1}, "index"},
        {"{-1}", {1}, "index"},
        {"{99999999999999999999999}", {1}, "too large"},
        {"{0:Q}", {1}, "does not suit"},
        {"{0:D2}", {2.5}, "does not suit"},
        {"{0:00,}", {2}, "does not suit"},
        {"{0:F1000}", {2.5}, "does not suit"},
        {"{0,x}", {1}, "alignment"},
        {"{0,5000}", {1}, "alignment"},
        {"{0:{1}}", {1, 2}, "unexpected"},
    };
    for (const Bad& c : cases) {
        // A fresh capture for each pattern keeps the count of one line from mixing with earlier
        // cases.
        LogCapture capture;
        EXPECT_EQ(FormatArgs(c.pattern, c.args), c.pattern);
        // Has to be an ASSERT: the next two lines read Lines()[0], which would be out of range
        // with an empty log.
        ASSERT_EQ(capture.Lines().size(), 1u) << c.pattern;
        EXPECT_NE(capture.Lines()[0].find(c.pattern), std::string::npos) << capture.Lines()[0];
        EXPECT_TRUE(capture.Contains(c.reason)) << capture.Lines()[0];
    }
}

// A width of zero or below pads nothing, and zero still prints one digit: (0, 0) gives "0" and (5,
// -2) gives "5".
TEST(ZeroPad, PadsAfterTheSign) {
    struct PadCase {
        long long value;
        int digits;
        const char* expected;
    };
    const PadCase cases[] = {
        {7, 3, "007"}, {-7, 3, "-007"}, {1234, 3, "1234"},
        {0, 0, "0"},   {0, 2, "00"},    {5, -2, "5"},
        {42, 1, "42"}, {-1, 2, "-01"},  {std::numeric_limits<long long>::min(), 1, "-9223372036854775808"},
    };
    LogCapture capture;
    for (const PadCase& c : cases)
        EXPECT_EQ(ZeroPad(c.value, c.digits), c.expected) << c.value << "/" << c.digits;
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(ZeroPad, HugeWidthIsCutWithAnError) {
    LogCapture capture;
    // The width is cut to 100 characters rather than refused, so the caller still gets a padded
    // number along with the logged error.
    EXPECT_EQ(ZeroPad(1, 1'000'000'000).size(), 100u);
    EXPECT_TRUE(capture.Contains("ZeroPad"));
}

}  // namespace
}  // namespace eng
