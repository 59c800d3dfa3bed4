#pragma once
// The parts the scene "game" is built from, in build order: the board (game_board.h), the launcher with
// its walls and borders (game_launcher.h), the aim line (game_aim.h) and the session pieces with the
// player-facing dressing (game_scene_*.cpp, declared here).

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace game_scene {

// Builds the session pieces and the dressing around the board: background, top bar (moves, score
// with the progress bar and its three stars, goal counter), the swap button "Change" with its hint,
// the thrower character, on the canvas "Canvas" the pre-play banner, the "OutOfMoves" and
// level-cleared banners and the plain result panel, and the message for a level that does not load.
// Build it after the board, launcher and aim line.
void BuildSession(eng::Engine& engine, eng::Scene& scene);

// Builds the whole scene "game": board, launcher, aim line and session.
void BuildGameScene(eng::Engine& engine, eng::Scene& scene);

// Registers the scene "game" with BuildGameScene. Registering again replaces it.
void RegisterGameScene(eng::Engine& engine);

// Internal parts of BuildSession, one per file.
void BuildBackdropAndTopBar(eng::Engine& engine);
void BuildLauncherDressing(eng::Engine& engine);
void BuildMenus(eng::Engine& engine);
// The message shown instead of play when the level does not load (LevelLoadFailed), on the canvas
// "CanvasLoadFailed" above every other canvas.
void BuildLoadFailedMessage(eng::Engine& engine);

}  // namespace game_scene
