#pragma once
// An ordered list of bubbles with a constant-time membership test. The board rules keep bubbles in lists
// across frames (the bubbles being destroyed this turn, the bubbles proven to hang); a bubble that is
// destroyed meanwhile stays listed as an expired handle and is skipped by readers. Membership is by the
// bubble object's id, which is never reused, so a new bubble never passes for a destroyed one.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/handle.h"

class Ball;

class BallList {
public:
    // True when `ball` was added and not removed since. nullptr is never a member.
    bool Contains(const Ball* ball) const;
    // Appends `ball` unless it is already a member; false when it was (or is nullptr).
    bool Add(Ball* ball);
    // Removes `ball`; false when it was not a member.
    bool Remove(const Ball* ball);
    void Clear();
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // The members in the order they were added; entries whose bubble is gone test false.
    const std::vector<eng::Ref<Ball>>& Items() const { return items_; }

private:
    // The membership set: object ids in an open-addressed table (0 marks a free slot; ids start at 1),
    // at most half full. The detachment pass asks it thousands of questions a turn, without allocating.
    size_t Slot(uint64_t id) const;
    void Grow();

    std::vector<eng::Ref<Ball>> items_;
    std::vector<uint64_t> itemIds_;  // parallel to items_
    std::vector<uint64_t> slots_;
};
