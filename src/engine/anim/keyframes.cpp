#include "engine/anim/keyframes.h"

namespace eng {

float Shape(Interp interp, float u) {
    u = Clamp01(u);
    switch (interp) {
        case Interp::Step:
            return u >= 1.0f ? 1.0f : 0.0f;
        case Interp::Linear:
            return u;
        case Interp::Smooth:
            return u * u * (3.0f - 2.0f * u);
    }
    return u;
}

namespace {

// Finds the segment holding `t` in keys sorted by time: the later key's index and the progress through
// the segment. Returns false (with `index` the key to hold) before the first key or after the last.
template <typename K>
bool Segment(const std::vector<K>& keys, float t, size_t& index, float& u) {
    if (t <= keys.front().time) {
        index = 0;
        return false;
    }
    if (t >= keys.back().time) {
        index = keys.size() - 1;
        return false;
    }
    size_t lo = 0, hi = keys.size() - 1;  // keys[lo].time < t < keys[hi].time
    while (hi - lo > 1) {
        size_t mid = (lo + hi) / 2;
        if (keys[mid].time <= t)
            lo = mid;
        else
            hi = mid;
    }
    float span = keys[hi].time - keys[lo].time;
    index = hi;
    u = span > 0 ? (t - keys[lo].time) / span : 1.0f;
    return true;
}

}  // namespace

float SampleFloat(const std::vector<FloatKey>& keys, float t) {
    if (keys.empty()) return 0;
    size_t i = 0;
    float u = 0;
    if (!Segment(keys, t, i, u)) return keys[i].value;
    float a = keys[i - 1].value, b = keys[i].value;
    return a + (b - a) * Shape(keys[i].interp, u);
}

Color SampleColor(const std::vector<ColorKey>& keys, float t) {
    if (keys.empty()) return Color::White();
    size_t i = 0;
    float u = 0;
    if (!Segment(keys, t, i, u)) return keys[i].value;
    return Color::Lerp(keys[i - 1].value, keys[i].value, Shape(keys[i].interp, u));
}

}  // namespace eng
