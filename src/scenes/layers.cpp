/*
 * Defines the named layers one by one, in the order of the list.
 */
#include "scenes/layers.h"

#include "engine/core/engine.h"

namespace pomelia {

void DefineLayers(eng::Engine& engine) {
    for (const char* name : {"Ball", "NewBall", "Border", "Mesh", "UI", "FallingBall", "Pot"})
        engine.layers().Define(name);
}

}  // namespace pomelia
