#include "board/ball_grid.h"

#include "board/board_layers.h"
#include "board/grid.h"
#include "engine/core/engine.h"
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

}  // namespace ball_grid
