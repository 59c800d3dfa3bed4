/*
 * Turns elapsed time into clip time: at 5 seconds, a 2-second clip shows 1 when looping, otherwise
 * 2.
 */
#include "engine/anim/animation_clip.h"

#include <cmath>

namespace eng {

float AnimationClip::LocalTime(double elapsed) const {
    if (elapsed <= 0) return 0;
    if (loop && length > 0) return static_cast<float>(std::fmod(elapsed, static_cast<double>(length)));
    return elapsed >= length ? length : static_cast<float>(elapsed);
}

}  // namespace eng
