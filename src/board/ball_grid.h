#pragma once
// The board bubbles on an index of the hex grid's cells: the neighbour links, the colour flood fill and the
// detachment pass ask hundreds of questions of a board that does not move meanwhile, and answer them from
// this snapshot with the same results, in the same order, as the physics overlap query over the bubbles on
// the layer "Ball". It is made from the game's own list of bubbles (Ball::Registered), each bubble's shapes
// placed by its world pose, without asking Box2D; each bubble sits in the cell its centre falls in, and a
// query tests the exact shapes of the bubbles in the cells its circle can reach (see eng::ColliderIndex),
// which also covers bubbles off their cell centres (a push-back nudge, a shot being snapped, a spinning
// centre bubble, a widened wall box).

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/overlap_grid.h"

namespace eng {
class Engine;
}

class Ball;

namespace ball_grid {

// Brings the physics bodies to their objects' places and takes every collider on the board-bubble layer
// "Ball" into `grid`, bucketed by the board's cell pitch: the physics world's own snapshot, kept as the
// reference the index below is checked against. Without a PhysicsWorld the grid is left empty.
void Build(eng::Engine& engine, eng::OverlapGrid& grid);

// The snapshot with the bubble of each shape and its centre taken once, when it is built: a pass over the
// whole board reads them from here instead of searching each hit's components again.
class BallGrid {
public:
    // Takes the board as it is now: every bubble of `engine` on the layer "Ball" with its box or circle in
    // the physics world. Without a PhysicsWorld the snapshot is empty, as the physics query would find
    // nothing.
    void Build(eng::Engine& engine);
    // The bubble of every shape overlapping the circle, in the physics query's order, into `out` (cleared
    // first).
    size_t Overlap(eng::Vec2 center, float radius, std::vector<Ball*>& out) const;
    // The same with each bubble's centre as it was when the snapshot was built.
    struct Hit {
        Ball* ball;
        eng::Vec2 position;
    };
    size_t Overlap(eng::Vec2 center, float radius, std::vector<Hit>& out) const;
    // Which snapshot answered a query, and whether the same query would be answered the same now (see
    // eng::ColliderIndex): a bubble keeps its links while nothing within their reach has changed.
    using Stamp = eng::ColliderIndex::Stamp;
    Stamp Current() const { return shapes_.Current(); }
    bool AnswerUnchangedSince(Stamp since, eng::Vec2 center, float radius) const {
        return shapes_.AnswerUnchangedSince(since, center, radius);
    }
    // Bubbles taken (each once, whatever its number of shapes).
    size_t Size() const { return entries_.size(); }
    // The bubbles tagged "Ball" (active, not being destroyed), on any layer, in creation order: what
    // Engine::FindWithTag("Ball") lists, with each object's Ball, as they were when the snapshot was built.
    const std::vector<Ball*>& Tagged() const { return tagged_; }

private:
    eng::ColliderIndex shapes_;
    std::vector<Hit> entries_;  // per bubble of the snapshot; the shapes' keys index it
    std::vector<Ball*> tagged_;
    mutable std::vector<uint32_t> scratch_;
};

}  // namespace ball_grid
