#include "board/ball_grid.h"

#include "board/ball.h"
#include "board/board_layers.h"
#include "board/grid.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace ball_grid {

void Build(eng::Engine& engine, eng::OverlapGrid& grid) {
    eng::PhysicsWorld* world = engine.Get<eng::PhysicsWorld>();
    if (!world) {
        grid.Clear();
        return;
    }
    world->SyncTransforms();
    grid.Build(*world, board_layers::LayerMask(engine, board_layers::kBall), {grid::kPitchX, grid::kPitchY});
}

void BallGrid::Build(eng::Engine& engine) {
    ball_grid::Build(engine, boxes_);
    entries_.resize(boxes_.Size());
    for (size_t i = 0; i < entries_.size(); ++i) {
        const eng::Collider* collider = boxes_.ColliderAt(i);
        Ball* ball = collider ? Ball::Of(&collider->object()) : nullptr;
        entries_[i] = {ball, ball ? ball->Position() : eng::Vec2{}};
    }
}

size_t BallGrid::Overlap(eng::Vec2 center, float radius, std::vector<Ball*>& out) const {
    out.clear();
    boxes_.OverlapCircleIndices(center, radius, scratch_);
    for (uint32_t i : scratch_)
        if (Ball* ball = entries_[i].ball; ball && boxes_.ColliderAt(i)) out.push_back(ball);
    return out.size();
}

size_t BallGrid::Overlap(eng::Vec2 center, float radius, std::vector<Hit>& out) const {
    out.clear();
    boxes_.OverlapCircleIndices(center, radius, scratch_);
    for (uint32_t i : scratch_)
        if (entries_[i].ball && boxes_.ColliderAt(i)) out.push_back(entries_[i]);
    return out.size();
}

}  // namespace ball_grid
