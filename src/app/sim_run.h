#pragma once
// pomelia-sim run: plays a level headless from an input script.

#include <memory>
#include <string>
#include <vector>

#include "app/sim_script.h"
#include "scenes/game_app.h"

namespace pomelia {

// The start every headless run shares, so that a script replays frame for frame: the engine made from
// `options`, `level` stored as "OpenLevel" (and, when `boosts` is above 0, a stock of `boosts` of every
// boost kind), the scene "game" loaded and two frames run.
std::unique_ptr<eng::Engine> StartHeadlessLevel(const AppOptions& options, int level, int boosts = 0);

// The most boosts of each kind `run --boosts` gives.
inline constexpr int kMaxBoostStock = 999;

// The host `run` plays its scripts on: the game in `engine`, its dumps listing the errors logged since
// error number `errorsFrom`. Other commands that write scripts drive the game through it, so that what they
// did replays exactly.
std::unique_ptr<SimHost> MakeGameSimHost(eng::Engine& engine, size_t errorsFrom);

// The start of a whole session: the engine made from `options`, the start-up scene loaded and two frames run.
std::unique_ptr<eng::Engine> StartHeadlessSession(const AppOptions& options);

// Runs the "run" command with its arguments (after the word "run"); returns the process exit code:
// 0 done, 2 bad arguments, 3 an until timed out, 4 the level failed to load, 1 a file could not be written.
int RunCommand(const std::vector<std::string>& args);

}  // namespace pomelia
