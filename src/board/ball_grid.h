#pragma once
// The board bubbles' boxes on a grid of cell-sized buckets: the neighbour links, the colour flood fill and
// the binding of bubbles to cells ask hundreds of questions of a board that does not move meanwhile, and
// answer them from this snapshot with the same results, in the same order, as the physics overlap query.

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/overlap_grid.h"

namespace eng {
class Engine;
}

class Ball;

namespace ball_grid {

// Brings the physics bodies to their objects' places and takes every collider on the board-bubble layer
// "Ball" into `grid`, bucketed by the board's cell pitch. Without a PhysicsWorld the grid is left empty.
void Build(eng::Engine& engine, eng::OverlapGrid& grid);

// The snapshot with the bubble of each box and its centre looked up once, when it is built: a pass over
// the whole board reads them from here instead of searching each hit's components again.
class BallGrid {
public:
    // Takes the board as it is now (see Build above).
    void Build(eng::Engine& engine);
    const eng::OverlapGrid& Boxes() const { return boxes_; }
    // The bubble of every box overlapping the circle, in the physics query's order, into `out` (cleared
    // first); boxes of objects that are no bubble, or whose collider is gone, are left out.
    size_t Overlap(eng::Vec2 center, float radius, std::vector<Ball*>& out) const;
    // The same with each bubble's centre as it was when the snapshot was built.
    struct Hit {
        Ball* ball;
        eng::Vec2 position;
    };
    size_t Overlap(eng::Vec2 center, float radius, std::vector<Hit>& out) const;

private:
    eng::OverlapGrid boxes_;
    std::vector<Hit> entries_;  // per box of the snapshot
    mutable std::vector<uint32_t> scratch_;
};

}  // namespace ball_grid
