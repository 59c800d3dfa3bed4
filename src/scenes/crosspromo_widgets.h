#pragma once
// The cross-promotion's screen parts on the map: the widget "CrossPromoWidget" (the other game's icon in
// a golden frame with an "AD" tag, in the right column of map buttons) and its confirmation window
// "CPConfirmationWindow" on the canvas "CanvasCrossPromo" above the menus. Both talk to the run's
// cross-promotion module; without one the widget stays hidden.

namespace eng {
class Engine;
}

namespace crosspromo_widgets {

inline constexpr int kCanvasOrder = 55;

// Builds the widget on the canvas `hudCanvasName` and the window on its own canvas.
void BuildCrossPromotion(eng::Engine& engine, const char* hudCanvasName);

}  // namespace crosspromo_widgets
