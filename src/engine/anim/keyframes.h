#pragma once
// Keyframes of an animation track and how a value is read from them at a clip time (seconds).
//
// A key's interpolation says how the value travels from the previous key to this one. Before the first key
// a track holds the first value, after the last key the last value.

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace eng {

enum class Interp {
    Step,    // hold the previous key's value until this key's time
    Linear,  // straight line from the previous key
    Smooth,  // cubic ease in and out (zero slope at both keys)
};

// Progress 0..1 through a segment shaped by `interp` (Step gives 0 until u reaches 1).
float Shape(Interp interp, float u);

// A value at a time (seconds into the clip); `interp` shapes the way from the previous key to this one.
struct FloatKey {
    float time = 0;
    float value = 0;
    Interp interp = Interp::Linear;
};

// A colour at a time; `interp` shapes the way from the previous key, every channel alike.
struct ColorKey {
    float time = 0;
    Color value;
    Interp interp = Interp::Linear;
};

// An art name shown from `time` on (no interpolation).
struct SpriteKey {
    float time = 0;
    std::string art;
};

// An active flag set from `time` on.
struct ActiveKey {
    float time = 0;
    bool active = true;
};

// The value of sorted `keys` at time `t`; 0 for an empty list.
float SampleFloat(const std::vector<FloatKey>& keys, float t);
// The colour of sorted `keys` at time `t`, channel by channel; white for an empty list.
Color SampleColor(const std::vector<ColorKey>& keys, float t);
// Index of the last key at or before `t` (0 before the first key), for step keys sorted by time;
// -1 for an empty list.
template <typename K>
int StepIndex(const std::vector<K>& keys, float t) {
    if (keys.empty()) return -1;
    int lo = 0, hi = static_cast<int>(keys.size());  // first key later than t, by bisection
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (keys[mid].time <= t)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo > 0 ? lo - 1 : 0;
}

}  // namespace eng
