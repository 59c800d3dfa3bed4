/*
 * Brings numbers back within limits, either those given by the caller or those of int. Both Clamp
 * forms expect `low` to be no greater than `high`.
 */
#include "progress/stored_range.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/base/log.h"

namespace stored_range {

int Clamp(const char* key, int value, int low, int high) {
    if (value >= low && value <= high) return value;
    const int used = value < low ? low : high;
    eng::Log::Error("Inventory: the stored \"{}\" of {} is out of range ({} to {}); {} is used", key, value,
                    low, high, used);
    return used;
}

float Clamp(const char* key, float value, float low, float high) {
    if (value >= low && value <= high) return value;
    // NaN fails the range test above and compares false with `low`, so without the isnan test it
    // would give `high`.
    const float used = std::isnan(value) || value < low ? low : high;
    eng::Log::Error("Inventory: the stored \"{}\" of {} is out of range ({} to {}); {} is used", key, value,
                    low, high, used);
    return used;
}

int SaturatingAdd(int a, int b) {
    // Widened before adding, so the sum itself cannot overflow: 2147483647 + 1 is 2147483648 here
    // and is clamped to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int SaturatingSub(int a, int b) {
    const std::int64_t difference = static_cast<std::int64_t>(a) - b;
    return static_cast<int>(std::clamp<std::int64_t>(difference, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace stored_range
