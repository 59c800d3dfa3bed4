#pragma once
// The slide of the shop's windows: in to local (0, 0) in 1 s, out to where the window rests in 0.5 s,
// both with the in-out back easing (overshoot at both ends), on real time so a paused game does not
// hold them.

#include "engine/base/math.h"

namespace eng {
class Object;
}

namespace window_slide {

inline constexpr float kInSeconds = 1.0f;
inline constexpr float kOutSeconds = 0.5f;

// Shows `window` and slides it to (0, 0).
void In(eng::Object& window);
// Slides `window` to `rest`, then hides it.
void Out(eng::Object& window, eng::Vec2 rest);

}  // namespace window_slide
