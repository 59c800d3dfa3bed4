#include "platform/minigames/wheel_spin.h"

#include <algorithm>
#include <cmath>

namespace plat::wheel_spin {
namespace {

double Wrap(double degrees) {
    double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360.0 : d;
}

}  // namespace

int SlotUnderPointer(double angle, int count) {
    if (count < 1 || !std::isfinite(angle)) return 0;
    // The wheel point under the pointer is the one the turn brought there: -angle on the wheel.
    const double at = Wrap(-angle);
    const int slot = static_cast<int>(at / (360.0 / count));
    return std::clamp(slot, 0, count - 1);
}

double StopAngle(double from, int slot, int count, int turns, double offset) {
    if (count < 1) return from;
    const double width = 360.0 / count;
    offset = std::clamp(std::isfinite(offset) ? offset : 0.0, -0.45, 0.45);
    const double onWheel = (std::clamp(slot, 0, count - 1) + 0.5 + offset) * width;
    const double rest = Wrap(-onWheel - from);
    return from + 360.0 * std::max(turns, 0) + rest;
}

double Ease(double progress) {
    if (!(progress > 0)) return 0;
    if (progress >= 1) return 1;
    // Quintic ease-out: most of the way in the first half, then a long creep over the last pegs.
    const double left = 1 - progress;
    return 1 - left * left * left * left * left;
}

int EdgesBetween(double from, double to, int count) {
    if (count < 1 || !std::isfinite(from) || !std::isfinite(to)) return 0;
    const double width = 360.0 / count;
    return static_cast<int>(std::abs(std::floor(to / width) - std::floor(from / width)));
}

}  // namespace plat::wheel_spin
