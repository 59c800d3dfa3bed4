#pragma once
// pomelia-sim run: plays a level headless from an input script.

#include <memory>
#include <string>
#include <vector>

#include "scenes/game_app.h"

namespace pomelia {

// The start every headless run shares, so that a script replays frame for frame: the engine made from
// `options`, `level` stored as "OpenLevel", the scene "game" loaded and two frames run.
std::unique_ptr<eng::Engine> StartHeadlessLevel(const AppOptions& options, int level);

// The start of a whole session: the engine made from `options`, the start-up scene loaded and two frames run.
std::unique_ptr<eng::Engine> StartHeadlessSession(const AppOptions& options);

// Runs the "run" command with its arguments (after the word "run"); returns the process exit code:
// 0 done, 2 bad arguments, 3 an until timed out, 4 the level failed to load, 1 a file could not be written.
int RunCommand(const std::vector<std::string>& args);

}  // namespace pomelia
