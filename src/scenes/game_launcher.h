#pragma once
// The launcher part of the scene "game": the three launcher slots "boxCatapult" (launch), "boxSecond"
// (next) and "boxFirst" (third, shown with the extra-slot boost) with their queue rule and decorations,
// the side walls "LeftBorder" and "RightBorder" and the floor "GameOverBorder" on the layer "Border", and
// the shot's scene values in the session controller (field borders, release band, the container of the
// ceiling rule, the slot links). Build it after the board part (it uses the board's session controller
// and the slots the board part places, making any that are missing).
//
// World layout: the walls' inner faces are the field borders x = -3.6 and x = 3.6, just outside the
// outermost cell centres (+-3.515), so that the aim line's wall contact is where a shot's centre turns;
// the floor is at y = -6.5, below the launcher at y = -5.6.

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace game_launcher {

// The field borders a shot turns at (side walls) and stops at (floor), world units.
constexpr float kLeftBorder = -3.6f;
constexpr float kRightBorder = 3.6f;
constexpr float kBottomBorder = -6.5f;

// Builds the launcher part into `scene` (the scene being built), after game_board::BuildBoard. Logs an
// error and builds nothing without the board's session controller.
void BuildLauncher(eng::Engine& engine, eng::Scene& scene);

}  // namespace game_launcher
