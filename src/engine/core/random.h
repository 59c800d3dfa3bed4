#pragma once
// The engine's one seeded random generator. Every random draw of the game goes through it, so a run
// replays exactly from its seed.

#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 5489u) : gen_(seed) {}

    // Restarts the sequence from `seed`.
    void Seed(uint64_t seed) { gen_.seed(seed); }
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        return minInclusive + static_cast<int>(gen_() % static_cast<uint64_t>(maxExclusive - minInclusive));
    }
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive) {
        if (maxInclusive <= minInclusive) return minInclusive;
        double unit = static_cast<double>(gen_() >> 11) / static_cast<double>((1ull << 53) - 1);
        return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
    }
    // Float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 gen_;
};

}  // namespace eng
