#pragma once
// Composite formatting at run time: "{index[,alignment][:format]}" items in a pattern are replaced by the
// formatted arguments, "{{" and "}}" stand for single braces. The formats each argument accepts are listed
// in value_format.h ("{0:00}", "{0:D2}", "{0:N0}", "{0:F1}", ...).

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/format/format_arg.h"

namespace eng {

// Formats `pattern` with `args`. A malformed pattern (an unclosed or unmatched brace, a missing index, an
// index beyond the arguments, a format the argument does not support) writes one error line naming the
// pattern and returns the pattern text unchanged. Alignment pads with spaces to its width: right-aligned
// when positive, left-aligned when negative.
std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

// Formats `pattern` with the given integers, floats, doubles, truth values, characters and texts, e.g.
// Format("{0:00}:{1:00}", 5, 7) == "05:07". Same error handling as FormatArgs.
template <typename... A>
std::string Format(std::string_view pattern, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    return FormatArgs(pattern, list);
}

// `v` in decimal with at least `digits` digits, zero-padded after the sign: ZeroPad(7, 3) == "007",
// ZeroPad(-7, 3) == "-007", ZeroPad(1234, 3) == "1234". Widths above 100 are cut to 100 with an error.
std::string ZeroPad(long long v, int digits);

}  // namespace eng
