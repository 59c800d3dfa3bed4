// Reading numbers and pieces the way level files are written.

#include "core/text_parse.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextParse, DecimalIntegers) {
    struct Case {
        std::string text;
        std::optional<int32_t> expected;
    };
    // White space is accepted around a number but not inside it. 2147483647 is the largest 32-bit
    // value, and one more is refused, not wrapped. The smallest value is written as a subtraction
    // because 2147483648 does not fit an int literal.
    const Case cases[] = {
        {"12", 12},
        {" 12 ", 12},
        {"+7", 7},
        {"-5", -5},
        {"007", 7},
        {"12\r", 12},
        {"\t3", 3},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"\r", std::nullopt},
        {"-", std::nullopt},
        {"1 2", std::nullopt},
        {"1\t2", std::nullopt},
        {"x", std::nullopt},
        {"1.5", std::nullopt},
        {"+-1", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseDecimalInt(c.text), c.expected) << "\"" << c.text << "\"";
}

TEST(TextParse, SplitDropsEmptyPieces) {
    using Pieces = std::vector<std::string_view>;
    EXPECT_EQ(SplitSkipEmpty("1  2 3 ", ' '), (Pieces{"1", "2", "3"}));
    EXPECT_EQ(SplitSkipEmpty("//0//30/", '/'), (Pieces{"0", "30"}));
    EXPECT_EQ(SplitSkipEmpty("   ", ' '), Pieces{});
    EXPECT_EQ(SplitSkipEmpty("", ' '), Pieces{});
    // Only the given separator splits, so a carriage return survives as a piece of its own.
    EXPECT_EQ(SplitSkipEmpty("\r", ' '), Pieces{"\r"});
}

TEST(TextParse, TrimRemovesAsciiWhiteSpace) {
    EXPECT_EQ(TrimWhite(" \t 4/5 \r"), "4/5");
    EXPECT_EQ(TrimWhite("\r"), "");
}

TEST(TextParse, ExcerptsShowInvisibleBytesAndStayShort) {
    EXPECT_EQ(PrintableExcerpt("MODE 2"), "MODE 2");
    EXPECT_EQ(PrintableExcerpt("\xEF\xBB\xBFMODE\t2\r"), "\\xEF\\xBB\\xBFMODE\\t2\\r");
    EXPECT_EQ(PrintableExcerpt(std::string(1000, 'x'), 10), "xxxxxxxxxx...");
    // "abc" uses three of the five characters and the escape \x01 needs four, so it is left out
    // whole.
    EXPECT_EQ(PrintableExcerpt("abc\x01", 5), "abc...") << "an escape is never cut in half";
    // About 21 million bytes go in, yet the result is the limit plus three dots. Each escape takes
    // four characters, so this exact size also needs kQuoteMaxChars to be a multiple of four.
    EXPECT_EQ(PrintableExcerpt(std::string(20 << 20, '\xFF')).size(), kQuoteMaxChars + 3);
}

TEST(TextParse, CharactersAreNamed) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {" MODE", "a space"},
        {"\tx", "a tab"},
        {"\r", "a carriage return"},
        {"\xEF\xBB\xBFMODE", "a byte-order mark (U+FEFF)"},
        {"\xC2\xA0", "a no-break space (U+00A0)"},
        {"\xC3\xA9", "the byte 0xC3"},
        {"M", "\"M\""},
        {"", "nothing"},
    };
    for (auto [text, name] : cases) EXPECT_EQ(NameFirstCharacter(text), name) << PrintableExcerpt(text);
    EXPECT_EQ(FindUnprintable("12 3"), std::string_view::npos);
    // The literal is split because a hex escape would otherwise take in the following 3 as another
    // digit. The result 2 is a byte offset.
    EXPECT_EQ(FindUnprintable("12\xC2\xA0"
                              "3"),
              2u);
    EXPECT_EQ(SkipByteOrderMark("\xEF\xBB\xBFMODE 2"), "MODE 2");
    EXPECT_EQ(SkipByteOrderMark("MODE 2"), "MODE 2");
}

}  // namespace
