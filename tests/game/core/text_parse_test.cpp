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
    EXPECT_EQ(SplitSkipEmpty("\r", ' '), Pieces{"\r"});
}

TEST(TextParse, TrimRemovesAsciiWhiteSpace) {
    EXPECT_EQ(TrimWhite(" \t 4/5 \r"), "4/5");
    EXPECT_EQ(TrimWhite("\r"), "");
}

}  // namespace
