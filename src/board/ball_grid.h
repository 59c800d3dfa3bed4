#pragma once
// The board bubbles' boxes on a grid of cell-sized buckets: the neighbour links, the colour flood fill and
// the binding of bubbles to cells ask hundreds of questions of a board that does not move meanwhile, and
// answer them from this snapshot with the same results, in the same order, as the physics overlap query.

#include "engine/physics/overlap_grid.h"

namespace eng {
class Engine;
}

namespace ball_grid {

// Brings the physics bodies to their objects' places and takes every collider on the board-bubble layer
// "Ball" into `grid`, bucketed by the board's cell pitch. Without a PhysicsWorld the grid is left empty.
void Build(eng::Engine& engine, eng::OverlapGrid& grid);

}  // namespace ball_grid
