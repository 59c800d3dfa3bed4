#include "scenes/game_aim.h"

#include "engine/core/engine.h"
#include "play/color_symbols.h"
#include "play/draw_line_optimal.h"

namespace game_aim {
namespace {

// Line width in pixels of a 720-pixel-wide screen (about 0.4 world units), one bead per width.
constexpr float kLineWidth = 36.0f;
// Dots scroll outwards at 1.5 dots per second.
constexpr float kMoveSpeed = 1.5f;
// Under the bubbles (order 5) so that the line starts beneath the launch bubble.
constexpr int kLineOrder = 3;
// The colour-blind symbol where the line meets a bubble is drawn over that bubble and its own symbol.
constexpr int kSymbolOrder = 7;

}  // namespace

void BuildAimLine(eng::Engine& engine, eng::Scene&) {
    DrawLineOptimal* aim = engine.CreateObject("DrawLine")->Add<DrawLineOptimal>();
    aim->lineTexture = "aim_line_dot";
    aim->lineWidth = kLineWidth;
    aim->moveSpeed = kMoveSpeed;
    aim->sortingOrder = kLineOrder;
    aim->object().Add<AimLineSymbol>()->sortingOrder = kSymbolOrder;
}

}  // namespace game_aim
