#pragma once
// Internal to eng_datetime: a small left-to-right reader for the fixed date-time texts.

#include <string_view>

namespace eng::datetime_detail {

// `text` without leading and trailing spaces, tabs and line breaks.
std::string_view TrimSpaces(std::string_view text);

class TextScan {
public:
    explicit TextScan(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    // The next character, or '\0' at the end.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    // Consumes `c` when it is next.
    bool Take(char c);
    // Consumes `min`..`max` ASCII digits (as many as there are, up to `max`) into `value`; false when
    // fewer than `min` are there. `count` receives how many were read.
    bool Digits(int min, int max, int& value, int* count = nullptr);
    // Consumes `word` when it comes next, ignoring ASCII case.
    bool TakeWord(std::string_view word);

private:
    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace eng::datetime_detail
