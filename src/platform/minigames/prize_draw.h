#pragma once
// The weighted choice of a mini-game prize: each slot has a relative probability (any finite number of
// zero or more; they need not add up to 1) and the engine's seeded random picks one.

#include <span>

namespace eng {
class Random;
}

namespace plat {

// The index of the slot whose share of the total weight holds a draw of `random`; -1 when no slot has
// a weight above zero. Weights that are negative or not finite count as zero.
int DrawPrize(std::span<const float> weights, eng::Random& random);

// The slot a point `at` of [0, total] falls in, the weights laid end to end (the draw's pure part).
int SlotAt(std::span<const float> weights, float at);

}  // namespace plat
