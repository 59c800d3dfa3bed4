/*
 * Each layer has one bit mask, and Set writes both directions, so the order of the two layers
 * never matters.
 */
#include "engine/physics/layer_filter.h"

#include "engine/physics/physics_records.h"

namespace eng {

bool LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const ColliderRecord* ra = RecordOf(a);
    const ColliderRecord* rb = RecordOf(b);
    // Without a record there is no layer to test.
    if (!ra || !rb) return true;
    return Collide(ra->layer, rb->layer);
}

void LayerFilter::Set(int a, int b, bool collide) {
    if (collide) {
        masks_[a] |= 1u << b;
        masks_[b] |= 1u << a;
    } else {
        masks_[a] &= ~(1u << b);
        masks_[b] &= ~(1u << a);
    }
}

}  // namespace eng
