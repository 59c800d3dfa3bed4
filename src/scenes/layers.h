#pragma once
// The game's named physics layers, defined once at start-up.

namespace eng {
class Engine;
}

namespace pomelia {

// Defines "Ball", "NewBall", "Border", "Mesh", "UI" and the other layers the rules filter by.
void DefineLayers(eng::Engine& engine);

}  // namespace pomelia
