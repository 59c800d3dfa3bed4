#pragma once
// Small text readers shared by the level loader and the tools: trimming, splitting and reading decimal
// integers the way the level files are written. Nothing here logs; callers report their own errors.

#include <cstdint>
#include <optional>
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
