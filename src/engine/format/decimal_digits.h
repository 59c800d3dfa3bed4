#pragma once
// Internal to eng_format: a number as a string of decimal digits with the position of its decimal point,
// built from integers and floating-point values and rendered in the fixed, grouped and general layouts
// the composite formats use.

#include <string>

namespace eng::format_detail {

// The value is 0.d1d2d3... x 10^scale, negated when `negative`. Zero has no digits and scale 0; `negative`
// may still be set for floating-point zeros (a minus zero, or a negative value rounded to zero).
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int scale = 0;

    bool IsZero() const { return digits.empty(); }

    // Exact digits of an integer given as sign and magnitude.
    static DecimalDigits FromInteger(bool negative, unsigned long long magnitude);
    // The shortest digits that read back as the same value (float or double precision).
    static DecimalDigits Shortest(double value, bool singlePrecision);
    // The value rounded to `decimals` places after the point, from its exact binary value (ties to even).
    static DecimalDigits Fixed(double value, bool singlePrecision, int decimals);
    // The value rounded to `significant` significant digits (trailing zeros dropped).
    static DecimalDigits Significant(double value, bool singlePrecision, int significant);

    // Rounds to `decimals` places after the point, halves away from zero, on the digits held.
    void RoundHalfAway(int decimals);
};

struct LayoutOptions {
    int minIntegerDigits = 1;  // leading zeros pad the integer part to this many digits
    int minFraction = 0;       // trailing zeros pad the fraction to this many digits
    int maxFraction = 0;       // digits after the point are cut here (round first)
    bool group = false;        // ',' between thousands
    bool showMinus = true;     // write '-' for negative values
};

// Appends the value laid out as [-]integer[.fraction] to `out`.
void AppendFixed(const DecimalDigits& d, const LayoutOptions& options, std::string& out);
// Appends the general layout of shortest digits: plain notation while the decimal point lies within
// max(digit count, `precision`) digits and no more than three zeros follow the point, otherwise
// d.dddE+XX with at least two exponent digits.
void AppendGeneral(const DecimalDigits& d, int precision, std::string& out);

}  // namespace eng::format_detail
