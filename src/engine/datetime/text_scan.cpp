/*
 * Trims whitespace and steps a cursor over a short text, matching characters, digit runs and
 * words. Each read starts where the previous one left the cursor. A failed character or word match
 * leaves it in place, but a failed digit read keeps the digits it consumed.
 */
#include "engine/datetime/text_scan.h"

namespace eng::datetime_detail {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool TextScan::Take(char c) {
    // Peek also returns '\0' at the end, so without the AtEnd test Take('\0') would step past the
    // text.
    if (Peek() != c || AtEnd()) return false;
    ++pos_;
    return true;
}

bool TextScan::Digits(int min, int max, int& value, int* count) {
    int n = 0;
    value = 0;
    while (n < max && !AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
        value = value * 10 + (text_[pos_] - '0');
        ++pos_;
        ++n;
    }
    if (count) *count = n;
    return n >= min;
}

bool TextScan::TakeWord(std::string_view word) {
    if (text_.size() - pos_ < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        if (Lower(text_[pos_ + i]) != Lower(word[i])) return false;
    }
    pos_ += word.size();
    return true;
}

}  // namespace eng::datetime_detail
