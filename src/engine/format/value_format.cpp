/*
 * Checks a format text against an argument's type and appends the formatted value. A format is
 * first read as a letter with an optional precision, and if that fails as a pattern of
 * placeholders. Integers go to the fixed layout from exact digits, while floating-point values
 * pick a rounding method by format. Formats are checked before anything is written, so on failure
 * the output is unchanged.
 */
#include "engine/format/value_format.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/format/decimal_digits.h"

namespace eng {
namespace {

using format_detail::DecimalDigits;
using format_detail::LayoutOptions;

// Larger precisions are refused. The longest fixed text of a double then has a sign, 309 integer
// digits, a point and 100 decimals, 411 characters in all, which fits the 512-byte conversion
// buffer.
constexpr int kMaxPrecision = 100;
// Significant digits a custom format works from before it rounds: as many as the type holds reliably.
constexpr int kDoubleCustomDigits = 15;
constexpr int kSingleCustomDigits = 7;
// The digit count below which the general layout never switches to an exponent.
constexpr int kDoubleGeneralDigits = 15;
constexpr int kSingleGeneralDigits = 7;
constexpr int kDefaultDecimals = 2;

struct Standard {
    char letter;    // upper case
    int precision;  // -1 when absent
};

// "D2", "F", "n0": a letter and an optional precision of up to three digits.
std::optional<Standard> ParseStandard(std::string_view spec) {
    // An empty result does not mean the format is wrong, only that it is not in this form; the
    // callers then try the placeholder form.
    if (spec.empty() || spec.size() > 4) return std::nullopt;
    char c = spec[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    Standard s{static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c), -1};
    if (spec.size() > 1) {
        int p = 0;
        auto r = std::from_chars(spec.data() + 1, spec.data() + spec.size(), p);
        // Comparing the end pointer rejects leftovers, since from_chars stops quietly at the first
        // character it cannot use, as in "F2x".
        if (r.ec != std::errc() || r.ptr != spec.data() + spec.size()) return std::nullopt;
        s.precision = p;
    }
    return s;
}

// The two minimums are widths padded with zeros. Fraction digits between the minimum and the
// maximum appear only as far as the last one that is not zero.
struct Custom {
    int minInteger = 0;
    int minFraction = 0;
    int maxFraction = 0;
    bool group = false;
};

// Placeholders '0' and '#', one '.', and ',' between integer placeholders.
std::optional<Custom> ParseCustom(std::string_view spec) {
    Custom c;
    size_t point = spec.find('.');
    std::string_view integer = spec.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : spec.substr(point + 1);
    bool anyPlaceholder = false;
    bool seenZero = false;
    for (size_t i = 0; i < integer.size(); ++i) {
        char ch = integer[i];
        if (ch == ',') {
            // Commas must sit between placeholders; a trailing one would mean scaling, not supported here.
            if (!anyPlaceholder || i + 1 == integer.size()) return std::nullopt;
            c.group = true;
        } else if (ch == '0' || ch == '#') {
            anyPlaceholder = true;
            seenZero = seenZero || ch == '0';
            // From the first '0' on, each placeholder counts towards the minimum width, even a
            // '#': "#,##0" needs one digit, but "0##" needs three.
            if (seenZero) ++c.minInteger;
        } else {
            return std::nullopt;
        }
    }
    for (size_t i = 0; i < fraction.size(); ++i) {
        char ch = fraction[i];
        // The split was made at the first '.', so a second one ends up here and is rejected.
        if (ch != '0' && ch != '#') return std::nullopt;
        anyPlaceholder = true;
        ++c.maxFraction;
        // The last '0' sets the minimum, and any '#' before it counts as well: "0.0#" gives 1 to 2
        // decimals, "0.#0" exactly 2.
        if (ch == '0') c.minFraction = static_cast<int>(i) + 1;
    }
    if (!anyPlaceholder || c.minInteger > kMaxPrecision || c.maxFraction > kMaxPrecision) return std::nullopt;
    return c;
}

bool AppendInteger(const FormatArg& arg, std::string_view spec, std::string& out) {
    DecimalDigits d = DecimalDigits::FromInteger(arg.Negative(), arg.Magnitude());
    if (spec.empty()) {
        format_detail::AppendFixed(d, {}, out);
        return true;
    }
    if (auto s = ParseStandard(spec)) {
        if (s->precision > kMaxPrecision) return false;
        switch (s->letter) {
            case 'G':
            case 'R':
                // An integer is printed in full under these letters, so a precision that asks for
                // fewer digits is refused; "G" and "G0" are accepted.
                if (s->precision > 0) return false;
                format_detail::AppendFixed(d, {}, out);
                return true;
            case 'D':
                format_detail::AppendFixed(d, {.minIntegerDigits = std::max(s->precision, 1)}, out);
                return true;
            case 'F':
            case 'N': {
                int n = s->precision < 0 ? kDefaultDecimals : s->precision;
                // An integer has no fraction digits, so the layout pads with zeros: 1234 gives
                // 1234.00 for "F2" and 1,234 for "N0".
                format_detail::AppendFixed(d, {.minFraction = n, .maxFraction = n, .group = s->letter == 'N'},
                                           out);
                return true;
            }
            default:
                return false;
        }
    }
    auto c = ParseCustom(spec);
    if (!c) return false;
    // The minimum width may be 0 here, so the value 0 under "#" appends no text and the call still
    // succeeds.
    format_detail::AppendFixed(d,
                               {.minIntegerDigits = c->minInteger,
                                .minFraction = c->minFraction,
                                .maxFraction = c->maxFraction,
                                .group = c->group},
                               out);
    return true;
}

bool AppendFloating(double value, bool single, std::string_view spec, std::string& out) {
    // The format is settled before the value is looked at, so NaN and the infinities fail on an
    // unsuitable format just as ordinary numbers do. 'D' is among the letters refused for
    // floating-point values.
    std::optional<Standard> s = ParseStandard(spec);
    std::optional<Custom> c;
    if (!spec.empty() && !s) {
        c = ParseCustom(spec);
        if (!c) return false;
    }
    if (s) {
        bool general = (s->letter == 'G' || s->letter == 'R') && s->precision <= 0;
        bool fixed = (s->letter == 'F' || s->letter == 'N') && s->precision <= kMaxPrecision;
        if (!general && !fixed) return false;
    }
    if (std::isnan(value)) {
        out += "NaN";
        return true;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    if (c) {
        // Cutting to the digits the type holds reliably hides binary noise before halves are
        // rounded away from zero. 2.675 is stored slightly below that value, yet it reads as 2675
        // here and "0.00" gives 2.68, where "F2" rounds the stored value and gives 2.67.
        DecimalDigits d =
            DecimalDigits::Significant(value, single, single ? kSingleCustomDigits : kDoubleCustomDigits);
        d.RoundHalfAway(c->maxFraction);
        // The minus is dropped when rounding leaves zero, so -0.001 under "0.00" gives 0.00. The
        // 'F' and 'N' branch keeps it and gives -0.00.
        format_detail::AppendFixed(d,
                                   {.minIntegerDigits = c->minInteger,
                                    .minFraction = c->minFraction,
                                    .maxFraction = c->maxFraction,
                                    .group = c->group,
                                    .showMinus = !d.IsZero()},
                                   out);
        return true;
    }
    if (s && (s->letter == 'F' || s->letter == 'N')) {
        int n = s->precision < 0 ? kDefaultDecimals : s->precision;
        DecimalDigits d = DecimalDigits::Fixed(value, single, n);
        format_detail::AppendFixed(d, {.minFraction = n, .maxFraction = n, .group = s->letter == 'N'}, out);
        return true;
    }
    // Reached with an empty format, 'G' or 'R'. The shortest digits are used, so 0.1f prints as
    // 0.1, and the limit for the type decides when a large number switches to an exponent.
    format_detail::AppendGeneral(DecimalDigits::Shortest(value, single),
                                 single ? kSingleGeneralDigits : kDoubleGeneralDigits, out);
    return true;
}

}  // namespace

// Truth values, characters and texts ignore the format and cannot fail, so "{0:D2}" with a text
// argument prints the text as it is.
bool AppendFormatted(const FormatArg& arg, std::string_view spec, std::string& out) {
    switch (arg.GetType()) {
        case FormatArg::Type::Integer:
            return AppendInteger(arg, spec, out);
        case FormatArg::Type::Single:
            return AppendFloating(arg.Single(), true, spec, out);
        case FormatArg::Type::Double:
            return AppendFloating(arg.Double(), false, spec, out);
        case FormatArg::Type::Bool:
            out += arg.Bool() ? "True" : "False";
            return true;
        case FormatArg::Type::Char:
        case FormatArg::Type::Text:
            out += arg.Text();
            return true;
    }
    return false;
}

}  // namespace eng
