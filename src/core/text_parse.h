#pragma once
// Small text readers shared by the level loader and the tools: trimming, splitting and reading decimal
// integers the way the level files are written. Nothing here logs; callers report their own errors.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// True for the ASCII white-space characters: space, tab, line feed, vertical tab, form feed, carriage return.
bool IsWhite(char c);
// `text` without leading and trailing white space.
std::string_view TrimWhite(std::string_view text);
// The pieces of `text` between occurrences of `separator`, empty pieces dropped. The views point into `text`.
std::vector<std::string_view> SplitSkipEmpty(std::string_view text, char separator);
// A decimal 32-bit integer with optional surrounding white space and one optional leading '+' or '-'.
// Empty for anything else, including a value out of range.
std::optional<int32_t> ParseDecimalInt(std::string_view text);

// The UTF-8 byte-order mark some editors write at the start of a text file.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
// `text` without a leading UTF-8 byte-order mark.
std::string_view SkipByteOrderMark(std::string_view text);

// Quotes longer than this many characters are cut in log lines.
inline constexpr size_t kQuoteMaxChars = 80;
// `text` made fit to quote in a log line: tab, carriage return and line feed written as \t, \r and \n,
// every other byte outside printable ASCII as \xNN, and anything past `maxChars` characters of the
// result replaced by "..." (so a huge line never floods the log).
std::string PrintableExcerpt(std::string_view text, size_t maxChars = kQuoteMaxChars);
// The position of the first byte of `text` that is not printable ASCII (a space counts as printable);
// npos when there is none.
size_t FindUnprintable(std::string_view text);
// A name for the character `text` starts with, for messages: "a space", "a tab", "a byte-order mark
// (U+FEFF)", "a no-break space (U+00A0)", "\"x\"" for printable ASCII, "the byte 0xNN" otherwise;
// "nothing" for empty text.
std::string NameFirstCharacter(std::string_view text);
