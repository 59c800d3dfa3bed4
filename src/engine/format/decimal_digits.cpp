/*
 * Turns integers and floating-point values into a digit string with a decimal scale, then lays
 * that out as text. Floating-point values are printed with to_chars and the text is parsed back
 * into digits, so the rounding mode depends on which printing call was used. Each builder ends
 * without trailing zeros, which lets the layouts use the digit count as the number of significant
 * digits. The layouts append to the caller's string and put back the zeros they need.
 */
#include "engine/format/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace eng::format_detail {
namespace {

// Enough for the longest fixed text of a double with up to 100 decimals (309 integer digits).
constexpr int kBufferSize = 512;

// The scale counts from the front of the digits, so dropping zeros at the back keeps the value:
// "1500" with scale 4 becomes "15" with scale 4. When nothing is left the scale is reset, to keep
// the single form of zero.
void StripTrailingZeros(DecimalDigits& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.scale = 0;
}

// Reads to_chars scientific output "[-]d[.ddd]e[+-]xx" into digits and scale.
DecimalDigits FromScientific(std::string_view text) {
    DecimalDigits d;
    size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] != '.') d.digits.push_back(text[i]);
    }
    int exponent = 0;
    if (i < text.size()) {
        std::string_view e = text.substr(i + 1);
        // from_chars accepts a leading '-' but not a '+', which to_chars writes for exponents that
        // are not negative.
        if (!e.empty() && e.front() == '+') e.remove_prefix(1);
        std::from_chars(e.data(), e.data() + e.size(), exponent);
    }
    // Scientific text has one digit before the point, while the scale is for a value written as
    // 0.ddd, hence the extra one: 1.25e+01 gives digits "125" and scale 2.
    d.scale = exponent + 1;
    StripTrailingZeros(d);
    return d;
}

// A negative precision selects the overload that prints the shortest text that reads back as the
// same value. If the buffer is too small the result is empty, not partial.
template <typename F>
std::string_view ToChars(char* buf, F value, std::chars_format fmt, int precision) {
    auto r = precision < 0 ? std::to_chars(buf, buf + kBufferSize, value, fmt)
                           : std::to_chars(buf, buf + kBufferSize, value, fmt, precision);
    return std::string_view(buf, r.ec == std::errc() ? static_cast<size_t>(r.ptr - buf) : 0);
}

// The narrowing decides which type the shortest text must identify: 0.1f gives 0.1 as a float, but
// 0.10000000149011612 when printed as a double.
std::string_view Print(char* buf, double value, bool single, std::chars_format fmt, int precision) {
    return single ? ToChars(buf, static_cast<float>(value), fmt, precision)
                  : ToChars(buf, value, fmt, precision);
}

}  // namespace

DecimalDigits DecimalDigits::FromInteger(bool negative, unsigned long long magnitude) {
    DecimalDigits d;
    // Returning before the sign is stored means an integer zero never carries a minus.
    if (magnitude == 0) return d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    d.scale = static_cast<int>(d.digits.size());
    StripTrailingZeros(d);
    return d;
}

DecimalDigits DecimalDigits::Shortest(double value, bool singlePrecision) {
    char buf[kBufferSize];
    DecimalDigits d = FromScientific(Print(buf, value, singlePrecision, std::chars_format::scientific, -1));
    d.negative = std::signbit(value);
    return d;
}

DecimalDigits DecimalDigits::Significant(double value, bool singlePrecision, int significant) {
    char buf[kBufferSize];
    // The precision of scientific output counts the digits after the first one, hence the minus
    // one; requests below one digit are raised to one.
    DecimalDigits d = FromScientific(
        Print(buf, value, singlePrecision, std::chars_format::scientific, std::max(significant, 1) - 1));
    d.negative = std::signbit(value);
    return d;
}

DecimalDigits DecimalDigits::Fixed(double value, bool singlePrecision, int decimals) {
    char buf[kBufferSize];
    std::string_view text = Print(buf, value, singlePrecision, std::chars_format::fixed, decimals);
    DecimalDigits d;
    d.negative = std::signbit(value);
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    size_t point = text.find('.');
    int integerDigits = static_cast<int>(point == std::string_view::npos ? text.size() : point);
    for (char c : text) {
        if (c != '.') d.digits.push_back(c);
    }
    // Leading zeros move into the scale. For 0.05 at two decimals the text "0.05" gives "005" with
    // one integer digit; two zeros go, leaving "5" with scale -1.
    size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    d.scale = integerDigits - static_cast<int>(lead);
    StripTrailingZeros(d);
    return d;
}

void DecimalDigits::RoundHalfAway(int decimals) {
    // The number of held digits that survive. At exactly zero none do, but the first digit still
    // decides whether the value rounds up to one unit of the last place; below zero the value is
    // too small for that.
    int keep = scale + decimals;
    if (keep >= static_cast<int>(digits.size())) return;
    if (keep < 0) {
        digits.clear();
        scale = 0;
        return;
    }
    bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        // The carry runs left through nines. 9.96 at one decimal keeps "99", which turns into
        // "00", gains a leading '1' and has its scale raised to 2, giving 10.
        int i = keep - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
            ++scale;
        }
    }
    StripTrailingZeros(*this);
}

void AppendFixed(const DecimalDigits& d, const LayoutOptions& options, std::string& out) {
    if (d.negative && options.showMinus) out.push_back('-');
    std::string integer;
    // Places beyond the held digits are zeros that were stripped earlier: "15" with scale 4 gives
    // 1500. A scale of zero or less leaves the integer part empty until the padding below.
    for (int i = 0; i < d.scale; ++i)
        integer.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0');
    if (static_cast<int>(integer.size()) < options.minIntegerDigits) {
        integer.insert(0, options.minIntegerDigits - integer.size(), '0');
    }
    if (options.group && integer.size() > 3) {
        std::string grouped;
        // The first group takes the one to three digits left over, so that the rest splits evenly:
        // 1234567 starts with "1" and gives 1,234,567. Padding zeros are already in place and are
        // grouped too.
        size_t first = integer.size() % 3 == 0 ? 3 : integer.size() % 3;
        grouped.append(integer, 0, first);
        for (size_t i = first; i < integer.size(); i += 3) {
            grouped.push_back(',');
            grouped.append(integer, i, 3);
        }
        integer.swap(grouped);
    }
    out += integer;

    std::string fraction;
    // A negative scale starts before the first digit and yields the zeros after the point: "5"
    // with scale -1 gives "05". Digits past the maximum are dropped without rounding.
    for (int pos = d.scale; static_cast<int>(fraction.size()) < options.maxFraction; ++pos) {
        if (pos >= static_cast<int>(d.digits.size())) break;
        fraction.push_back(pos < 0 ? '0' : d.digits[pos]);
    }
    while (static_cast<int>(fraction.size()) > options.minFraction && fraction.back() == '0')
        fraction.pop_back();
    if (static_cast<int>(fraction.size()) < options.minFraction)
        fraction.append(options.minFraction - fraction.size(), '0');
    if (!fraction.empty()) {
        out.push_back('.');
        out += fraction;
    }
}

void AppendGeneral(const DecimalDigits& d, int precision, std::string& out) {
    if (d.negative) out.push_back('-');
    if (d.IsZero()) {
        out.push_back('0');
        return;
    }
    int count = static_cast<int>(d.digits.size());
    int maxDigits = std::max(count, precision);
    // With a precision of 15, 1e15 has scale 16 and becomes 1E+15, while 1e14 stays plain. At the
    // small end 0.0001 has scale -3 and stays plain, and 0.00001 becomes 1E-05.
    if (d.scale > maxDigits || d.scale < -3) {
        out.push_back(d.digits[0]);
        if (count > 1) {
            out.push_back('.');
            out.append(d.digits, 1);
        }
        int exponent = d.scale - 1;
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        std::string e = std::to_string(std::abs(exponent));
        if (e.size() < 2) out.push_back('0');
        out += e;
        return;
    }
    if (d.scale <= 0) {
        out += "0.";
        out.append(-d.scale, '0');
        out += d.digits;
    } else if (d.scale >= count) {
        out += d.digits;
        out.append(d.scale - count, '0');
    } else {
        out.append(d.digits, 0, d.scale);
        out.push_back('.');
        out.append(d.digits, d.scale);
    }
}

}  // namespace eng::format_detail
