#pragma once
// Ready-made clips the game's screens share. Each returns a builder, so a caller can rename the clip, add
// events or aim it at a child before building:
//
//   animator->AddClip(PopIn().Name("open").EndEvent("opening animation ended").Build());

#include "engine/anim/clip_builder.h"

namespace eng {

// The side a slide starts from.
enum class Side { Left, Right, Top, Bottom };

// "PopIn": scale 0 → 1.1 → 1 over `length` seconds, overshooting at 70 % of the way.
ClipBuilder PopIn(float length = 0.35f);
// "FadeOut": the target's alpha 1 → 0 over `length` seconds (its red, green and blue kept).
ClipBuilder FadeOut(float length = 0.3f);
// "FadeIn": the target's alpha 0 → 1 over `length` seconds.
ClipBuilder FadeIn(float length = 0.3f);
// "Pulse": a looping breath of the scale, 1 → 1 + `amount` → 1 every `period` seconds.
ClipBuilder Pulse(float period = 1.0f, float amount = 0.08f);
// "SlideIn": the local position moves from `distance` metres off `side` of `rest` to `rest`, easing in
// and out.
ClipBuilder SlideIn(Side side, float distance, Vec2 rest = {}, float length = 0.4f);
// "Shake": the local x swings about `rest` with an amplitude of `amplitude` metres, dying away, and ends at
// `rest`.
ClipBuilder Shake(Vec2 rest = {}, float amplitude = 0.1f, float length = 0.4f);

}  // namespace eng
