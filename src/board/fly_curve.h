#pragma once
// A curve through keys (time, value) with flat tangents at every key, as the pet's flight uses: between
// two keys the value eases out of the first and into the second. Before the first key and after the last
// the curve holds the end values. Internal to the board rules.

#include <vector>

struct FlyCurveKey {
    float time;
    float value;
};

// The value of the curve through `keys` (sorted by time, at least one) at `t`.
inline float EvaluateFlyCurve(const std::vector<FlyCurveKey>& keys, float t) {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const FlyCurveKey& a = keys[i - 1];
        const FlyCurveKey& b = keys[i];
        const float span = b.time - a.time;
        const float u = span > 0 ? (t - a.time) / span : 1.0f;
        const float eased = u * u * (3.0f - 2.0f * u);
        return a.value + (b.value - a.value) * eased;
    }
    return keys.back().value;
}
