// Reading the remote settings file: line breaks, the key found in a line, and how values parse.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "services/remote/remote_settings_text.h"

namespace remote_settings {
namespace {

using Key = LineSetting::Key;

// Checks the text functions behind the remote settings directly, with no engine or server.
// SplitLines cuts the file into non-empty lines, RemoveKey takes a key out of a line, and ReadLine
// reports which key a line holds and its parsed value. A key reported with both optionals empty
// means that the key was found but its value did not parse, and the table relies on that
// difference.
TEST(RemoteSettingsText, CrLfCrAndLfEachBreakALineAndEmptyLinesAreLeftOut) {
    for (const char* text :
         {"a 1\r\nb 2\r\n\r\nc 3", "a 1\nb 2\n\nc 3\n", "a 1\rb 2\r\rc 3\r", "a 1\r\nb 2\n\rc 3"}) {
        // The last text has "\n\r", which counts as two breaks with an empty line between them, so
        // it too gives three lines.
        const auto lines = SplitLines(text);
        ASSERT_EQ(lines.size(), 3u) << text;
        EXPECT_EQ(lines[0], "a 1");
        EXPECT_EQ(lines[1], "b 2");
        EXPECT_EQ(lines[2], "c 3");
    }
    EXPECT_TRUE(SplitLines("\r\n\n\r").empty());
}

TEST(RemoteSettingsText, EveryOccurrenceOfTheKeyIsRemoved) {
    // Both occurrences go, and the blank before 12 stays: removing a key does not trim what is
    // left.
    EXPECT_EQ(RemoveKey("SecondsBetweenAds 12SecondsBetweenAds", "SecondsBetweenAds"), " 12");
    EXPECT_EQ(RemoveKey("no key here", "SecondsBetweenAds"), "no key here");
}

struct LineCase {
    const char* name;
    const char* line;
    Key key;
    // Empty when the line sets no seconds or when they do not parse; the key field tells the two
    // apart.
    std::optional<int32_t> seconds;
    std::optional<bool> aimRange;
};

// Test lists show the case's name, not its bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class RemoteSettingsLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(RemoteSettingsLine, ReadsTheKeyAndTheValue) {
    const LineCase& c = GetParam();
    const LineSetting s = ReadLine(c.line);
    EXPECT_EQ(s.key, c.key);
    EXPECT_EQ(s.seconds, c.seconds);
    EXPECT_EQ(s.aimRange, c.aimRange);
}

// The value is what remains of the line without its key, so "xSecondsBetweenAds 7" leaves "x 7"
// and fails. Blanks and tabs around the number and a single sign are accepted. 2147483647 is the
// largest int32_t, and one more gives an empty value, not a wrapped one. The aim setting takes
// true and false in any mix of cases, but not 1.
INSTANTIATE_TEST_SUITE_P(
    Lines, RemoteSettingsLine,
    ::testing::Values(
        LineCase{"Seconds", "SecondsBetweenAds 120", Key::SecondsBetweenAds, 120, {}},
        LineCase{"SecondsWithTabsAndSign", "\tSecondsBetweenAds\t +45  ", Key::SecondsBetweenAds, 45, {}},
        LineCase{"NegativeSeconds", "SecondsBetweenAds -5", Key::SecondsBetweenAds, -5, {}},
        LineCase{"LargestSeconds", "SecondsBetweenAds 2147483647", Key::SecondsBetweenAds, 2147483647, {}},
        LineCase{"EqualsSignStaysInTheValue", "SecondsBetweenAds=60", Key::SecondsBetweenAds, {}, {}},
        LineCase{"SecondsOutOfRange", "SecondsBetweenAds 2147483648", Key::SecondsBetweenAds, {}, {}},
        LineCase{"SecondsNotANumber", "SecondsBetweenAds 1e3", Key::SecondsBetweenAds, {}, {}},
        LineCase{"SecondsTwoSigns", "SecondsBetweenAds +-3", Key::SecondsBetweenAds, {}, {}},
        LineCase{"SecondsEmpty", "SecondsBetweenAds", Key::SecondsBetweenAds, {}, {}},
        LineCase{"SecondsInsideAWord", "xSecondsBetweenAds 7", Key::SecondsBetweenAds, {}, {}},
        LineCase{"AimTrueLowerCase", "AllwaysMaximumAimRange true", Key::AllwaysMaximumAimRange, {}, true},
        LineCase{
            "AimFalseMixedCase", "AllwaysMaximumAimRange  fAlSe ", Key::AllwaysMaximumAimRange, {}, false},
        LineCase{"AimNotABool", "AllwaysMaximumAimRange 1", Key::AllwaysMaximumAimRange, {}, {}},
        // The first key tested decides: the rest of the line is no number.
        LineCase{"SecondsKeyWinsOverAimKey",
                 "AllwaysMaximumAimRange true SecondsBetweenAds",
                 Key::SecondsBetweenAds,
                 {},
                 {}},
        LineCase{"KeysAreCaseSensitive", "secondsbetweenads 10", Key::None, {}, {}},
        LineCase{"UnknownKey", "MusicVolume 3", Key::None, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace remote_settings
