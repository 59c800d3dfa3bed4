/*
 * Registers the board's layer names with the engine and turns them into collision exclusions and
 * query masks.
 */
#include "board/board_layers.h"

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"

namespace board_layers {

void DefineBoardLayers(eng::Engine& engine) {
    eng::Layers& layers = engine.layers();
    const int ball = layers.Define(kBall);
    const int newBall = layers.Define(kNewBall);
    const int mesh = layers.Define(kMesh);
    const int border = layers.Define(kBorder);
    const int falling = layers.Define(kFalling);
    eng::PhysicsWorld* world = engine.Get<eng::PhysicsWorld>();
    if (!world || falling < 0) return;
    // The list includes falling itself, so two falling bubbles also pass through each other.
    for (int other : {ball, newBall, mesh, border, falling})
        if (other >= 0) world->SetLayerCollision(falling, other, false);
}

uint32_t LayerMask(const eng::Engine& engine, std::string_view name) {
    const int layer = const_cast<eng::Engine&>(engine).layers().NameToLayer(name);
    // Layer index 3 gives the mask 8; the check also avoids shifting by a negative index.
    return layer < 0 ? 0u : (1u << layer);
}

}  // namespace board_layers
