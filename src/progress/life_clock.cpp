/*
 * Turns the configured hours, minutes and seconds into one interval in seconds, and the seconds
 * left back into clock text, keeping nothing between calls.
 */
#include "progress/life_clock.h"

#include <cmath>

#include "engine/format/composite.h"

namespace {

// Longer than any configurable interval; keeps the parts well inside an int.
constexpr double kLongestShown = 1e9;

}  // namespace

float RefillInterval(float hours, float minutes, float seconds) {
    return hours * 3600.0f + minutes * 60.0f + seconds;
}

std::string LifeClockText(float seconds, bool withHours) {
    double t = std::isfinite(seconds) && seconds > 0 ? static_cast<double>(seconds) : 0.0;
    if (t > kLongestShown) t = kLongestShown;
    if (withHours) {
        // 3725.9 s gives 1 hour, then floor(125.9 / 60) = 2 minutes, then floor(5.9) = 5 seconds:
        // 01:02:05.
        const double hours = std::floor(t / 3600);
        const double minutes = std::floor((t - 3600 * hours) / 60);
        const double secs = std::floor(t - 3600 * hours - 60 * minutes);
        return eng::Format("{0:00}:{1:00}:{2:00}", static_cast<long long>(hours),
                           static_cast<long long>(minutes), static_cast<long long>(secs));
    }
    // Minutes do not wrap at 60 here: 3725 s shows as 62:05.
    const double minutes = std::floor(t / 60);
    const double secs = std::floor(t - 60 * minutes);
    return eng::Format("{0:00}:{1:00}", static_cast<long long>(minutes), static_cast<long long>(secs));
}
