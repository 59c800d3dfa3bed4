#include "platform/minigames/prize_draw.h"

#include <cmath>

#include "engine/core/random.h"

namespace plat {
namespace {

float Weight(float w) {
    return std::isfinite(w) && w > 0 ? w : 0.0f;
}

}  // namespace

int SlotAt(std::span<const float> weights, float at) {
    int last = -1;
    float sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        const float w = Weight(weights[i]);
        if (w <= 0) continue;
        sum += w;
        last = static_cast<int>(i);
        if (at < sum) return last;
    }
    // The top of the range (and rounding at it) belongs to the last slot that can win.
    return last;
}

int DrawPrize(std::span<const float> weights, eng::Random& random) {
    float total = 0;
    for (float w : weights) total += Weight(w);
    if (total <= 0) return -1;
    return SlotAt(weights, random.Range(0.0f, total));
}

}  // namespace plat
