#pragma once
// The physics layers of the board and the shot, by name. Other rules look layers up by these names; the
// numbers behind them are whatever Layers::Define hands out.

#include <cstdint>
#include <string_view>

namespace eng {
class Engine;
}

namespace board_layers {

// Bubbles resting on the board (their boxes are what matching and the support search query).
constexpr std::string_view kBall = "Ball";
// Bubbles in the launcher slots and in flight.
constexpr std::string_view kNewBall = "NewBall";
// The cells' landing boxes.
constexpr std::string_view kMesh = "Mesh";
// The top border of the field and the side walls.
constexpr std::string_view kBorder = "Border";
// Bubbles falling out of the field; they touch nothing of the board.
constexpr std::string_view kFalling = "Falling";

// Defines the layers above (existing ones are kept) and keeps falling bubbles from touching the board,
// the cells, the borders and each other. Needs the engine's PhysicsWorld for the collision matrix; without
// one only the names are defined.
void DefineBoardLayers(eng::Engine& engine);
// A query mask of the single layer `name`; 0 when it is not defined.
uint32_t LayerMask(const eng::Engine& engine, std::string_view name);

}  // namespace board_layers
