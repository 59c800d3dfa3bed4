#pragma once
// One argument of a composite format: an integer, a floating-point number (single or double precision),
// a truth value, a character or a piece of text. Arguments only view their text, so they live for one
// Format call (temporaries passed to Format live long enough).

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace eng {

class FormatArg {
public:
    enum class Type { Integer, Single, Double, Bool, Char, Text };

    // Any integer type except bool and char: kept as sign and magnitude, so every value of every width fits.
    template <typename T>
    requires(std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T v)
        : type_(Type::Integer) {  // NOLINT(google-explicit-constructor): built implicitly by Format
        if constexpr (std::is_signed_v<T>) {
            negative_ = v < 0;
            magnitude_ =
                negative_ ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
        } else {
            magnitude_ = v;
        }
    }
    // A single-precision number: printed with the shortest text that reads back as the same float.
    FormatArg(float v) : type_(Type::Single), single_(v) {}  // NOLINT(google-explicit-constructor)
    // A double-precision number (long double is narrowed to double).
    FormatArg(double v) : type_(Type::Double), double_(v) {}         // NOLINT(google-explicit-constructor)
    FormatArg(long double v) : FormatArg(static_cast<double>(v)) {}  // NOLINT(google-explicit-constructor)
    // A truth value: printed "True" or "False".
    FormatArg(bool v) : type_(Type::Bool), bool_(v) {}  // NOLINT(google-explicit-constructor)
    // One character, printed as itself.
    FormatArg(char c) : type_(Type::Char), char_(c) {}  // NOLINT(google-explicit-constructor)
    // Text; a null pointer is empty text.
    FormatArg(const char* s)  // NOLINT(google-explicit-constructor)
        : type_(Type::Text), text_(s ? std::string_view(s) : std::string_view()) {}
    FormatArg(std::string_view s) : type_(Type::Text), text_(s) {}    // NOLINT(google-explicit-constructor)
    FormatArg(const std::string& s) : type_(Type::Text), text_(s) {}  // NOLINT(google-explicit-constructor)

    Type GetType() const { return type_; }
    // Integer: true for values below zero.
    bool Negative() const { return negative_; }
    // Integer: the absolute value.
    unsigned long long Magnitude() const { return magnitude_; }
    float Single() const { return single_; }
    double Double() const { return double_; }
    bool Bool() const { return bool_; }
    // Char and Text: the characters (a Char views the argument's own copy).
    std::string_view Text() const { return type_ == Type::Char ? std::string_view(&char_, 1) : text_; }

private:
    Type type_;
    bool negative_ = false;
    bool bool_ = false;
    char char_ = 0;
    unsigned long long magnitude_ = 0;
    float single_ = 0;
    double double_ = 0;
    std::string_view text_;
};

}  // namespace eng
