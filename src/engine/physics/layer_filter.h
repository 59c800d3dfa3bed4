#pragma once
// Internal to the physics module: the layer collision matrix as Box2D's contact filter (Box2D's own filter
// bits hold only 16 categories; the engine has 32 layers).

#include <box2d/box2d.h>

#include <array>
#include <cstdint>

#include "engine/core/layers.h"

namespace eng {

class LayerFilter : public b2ContactFilter {
public:
    LayerFilter() { masks_.fill(Layers::kAll); }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    // Sets whether layers `a` and `b` (0..31) touch, both ways.
    void Set(int a, int b, bool collide);
    bool Collide(int a, int b) const { return (masks_[a] >> b) & 1u; }

private:
    std::array<uint32_t, Layers::kMax> masks_{};
};

}  // namespace eng
