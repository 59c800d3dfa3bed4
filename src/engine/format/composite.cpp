/*
 * Expands brace items in a pattern into formatted arguments, and pads integers with zeros. One
 * left-to-right pass copies plain characters, folds doubled braces and hands each single '{' to
 * the item parser, which moves the shared index past the closing '}'. The value formatter then
 * appends straight to the output, and alignment spaces are added around what it wrote. The first
 * error drops the partial output and returns the pattern as it came.
 */
#include "engine/format/composite.h"

#include <charconv>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/format/decimal_digits.h"
#include "engine/format/value_format.h"

namespace eng {
namespace {

// Keeps a broken alignment in a pattern from asking for a huge allocation.
constexpr int kMaxAlignment = 1000;
constexpr int kMaxZeroPad = 100;

// A negative alignment means left-aligned. The spec views the pattern's own characters, so an item
// must not outlive the pattern.
struct Item {
    size_t index = 0;
    int alignment = 0;
    std::string_view spec;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SkipSpaces(std::string_view p, size_t& i) {
    while (i < p.size() && p[i] == ' ') ++i;
}

// Parses the item that starts after '{' at `i`; on success `i` is just past its '}'. On failure `error`
// says why.
bool ParseItem(std::string_view p, size_t& i, Item& item, std::string& error) {
    size_t start = i;
    while (i < p.size() && IsDigit(p[i])) ++i;
    if (i == start) {
        error = "an argument index must follow '{'";
        return false;
    }
    // The range holds digits alone and is not empty, so a value too large for size_t is the one
    // way this can fail.
    auto r = std::from_chars(p.data() + start, p.data() + i, item.index);
    if (r.ec != std::errc()) {
        error = "the argument index is too large";
        return false;
    }
    SkipSpaces(p, i);
    if (i < p.size() && p[i] == ',') {
        ++i;
        SkipSpaces(p, i);
        bool left = i < p.size() && p[i] == '-';
        if (left) ++i;
        size_t a = i;
        while (i < p.size() && IsDigit(p[i])) ++i;
        int width = 0;
        // An empty digit run is caught first, a number too large for int by from_chars, and the
        // rest by the limit.
        if (i == a || std::from_chars(p.data() + a, p.data() + i, width).ec != std::errc() ||
            width > kMaxAlignment) {
            error = "the alignment after ',' must be a number up to 1000";
            return false;
        }
        item.alignment = left ? -width : width;
        SkipSpaces(p, i);
    }
    if (i < p.size() && p[i] == ':') {
        // The format runs to the next brace of either kind, so a brace cannot be escaped inside
        // it: "{0:0{" stops at the second '{' and fails below.
        size_t s = ++i;
        while (i < p.size() && p[i] != '}' && p[i] != '{') ++i;
        item.spec = p.substr(s, i - s);
    }
    if (i >= p.size()) {
        error = "a '{' is not closed";
        return false;
    }
    if (p[i] != '}') {
        error = "unexpected character inside a format item";
        return false;
    }
    ++i;
    return true;
}

std::string Malformed(std::string_view pattern, std::string_view reason) {
    Log::Error("Format pattern \"{}\" is malformed: {}; it is shown unformatted", pattern, reason);
    return std::string(pattern);
}

}  // namespace

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 8 * args.size());
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            return Malformed(pattern, "a '}' has no matching '{' (write \"}}\" for a brace)");
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        ++i;
        Item item;
        std::string error;
        if (!ParseItem(pattern, i, item, error)) return Malformed(pattern, error);
        if (item.index >= args.size()) {
            return Malformed(pattern,
                             fmt::format("argument {} is used but only {} given", item.index, args.size()));
        }
        // Arguments are written directly into the output, so this start position is needed to
        // measure the text and to pad in front of it.
        size_t before = out.size();
        if (!AppendFormatted(args[item.index], item.spec, out)) {
            return Malformed(pattern,
                             fmt::format("format \"{}\" does not suit argument {}", item.spec, item.index));
        }
        size_t width = static_cast<size_t>(std::abs(item.alignment));
        size_t written = out.size() - before;
        // With 42, "{0,5}" inserts three spaces before the digits and "{0,-5}" appends three after
        // them. Text already as wide as asked is never cut.
        if (written < width) {
            if (item.alignment > 0) {
                out.insert(before, width - written, ' ');
            } else {
                out.append(width - written, ' ');
            }
        }
    }
    return out;
}

std::string ZeroPad(long long v, int digits) {
    if (digits > kMaxZeroPad) {
        Log::Error("ZeroPad: {} digits asked, the most is {}", digits, kMaxZeroPad);
        digits = kMaxZeroPad;
    }
    std::string out;
    bool negative = v < 0;
    // Negating in unsigned arithmetic also works for the smallest long long, whose absolute value
    // has no signed counterpart.
    unsigned long long magnitude =
        negative ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    format_detail::AppendFixed(format_detail::DecimalDigits::FromInteger(negative, magnitude),
                               {.minIntegerDigits = digits < 1 ? 1 : digits}, out);
    return out;
}

}  // namespace eng
