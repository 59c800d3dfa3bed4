#pragma once
// The board part of the scene "game": the camera, the session objects, the board builder at the board
// origin, the moving field "-Meshes" with the bubble container "-Ball" and the ceiling "TopBorder", the
// launcher slots, the goal icon and counter, and the templates the board rules instantiate.
//
// World layout (portrait, camera half-height 7.5 centred at y = -1): the top of the screen is at y = 6.5
// with the top bar above y = 5; row 0 of the grid hangs at y = 4.6 below the ceiling at 4.95 while the
// field rests, so the field scroll judges only the bubbles near the launcher (below -0.3) until a tall
// level has pushed the ceiling above 5.0; a downward move stops once the ceiling is back at 6.0 (just
// under the top of the screen); the lowest bubbles are scrolled to y = 0.2; the launcher sits at -5.6.

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace game_board {

// Centre of cell (0, 0): the grid's eleven columns (plus the odd-row shift) are centred on x = 0.
constexpr float kOriginX = -3.515f;
constexpr float kOriginY = 4.6f;
// The ceiling sits this far above row 0 (within the 0.5 reach of the support search).
constexpr float kTopBorderAbove = 0.35f;
constexpr float kCameraY = -1.0f;
constexpr float kCameraSize = 7.5f;
constexpr float kLauncherY = -5.6f;

// Registers the templates of the board: "ball_hd" (a bubble), "cell", "shell_break" and
// "cub_character". Registering again replaces them.
void RegisterBoardTemplates(eng::Engine& engine);
// Builds the board part of the game scene into `scene` (the scene being built). Adds the PhysicsWorld
// when the engine has none, defines the board layers and registers the board templates.
void BuildBoard(eng::Engine& engine, eng::Scene& scene);
// Registers the scene "game" with a builder that builds the board part.
void RegisterGameScene(eng::Engine& engine);

}  // namespace game_board
