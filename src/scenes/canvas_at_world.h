#pragma once
// Placing widgets of the game scene's canvases over world points. The canvas's 1280 reference pixels
// span the camera's full height, so a world point maps to a fixed reference-pixel offset from the top
// centre of the canvas (anchor (0.5, 0), y down).

#include "engine/base/math.h"
#include "scenes/game_board.h"

namespace game_canvas {

// Reference pixels per world unit.
constexpr float kPixelsPerUnit = 1280.0f / (2 * game_board::kCameraSize);
// World y of the top of the screen.
constexpr float kScreenTop = game_board::kCameraY + game_board::kCameraSize;

// The widget position (from the canvas's top centre, y down) of world point `world`.
constexpr eng::Vec2 AtWorld(eng::Vec2 world) {
    return {world.x * kPixelsPerUnit, (kScreenTop - world.y) * kPixelsPerUnit};
}

}  // namespace game_canvas
