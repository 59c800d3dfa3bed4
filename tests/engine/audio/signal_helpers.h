#pragma once
// Measurements on synthesised samples shared by the audio tests.

#include <cstdint>
#include <cstdlib>
#include <span>

namespace eng::test {

// Number of sign changes between non-zero samples in [begin, end).
inline int SignChanges(std::span<const int16_t> s, size_t begin, size_t end) {
    int changes = 0, last = 0;
    for (size_t i = begin; i < end && i < s.size(); ++i) {
        int sign = (s[i] > 0) - (s[i] < 0);
        if (sign == 0) continue;
        if (last != 0 && sign != last) ++changes;
        last = sign;
    }
    return changes;
}

// Largest absolute sample in [begin, end).
inline int Peak(std::span<const int16_t> s, size_t begin = 0, size_t end = SIZE_MAX) {
    int peak = 0;
    for (size_t i = begin; i < end && i < s.size(); ++i) peak = std::max(peak, std::abs(int{s[i]}));
    return peak;
}

}  // namespace eng::test
