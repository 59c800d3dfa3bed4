#pragma once
// pomelia-sim run: plays a level headless from an input script.

#include <string>
#include <vector>

namespace pomelia {

// Runs the "run" command with its arguments (after the word "run"); returns the process exit code:
// 0 done, 2 bad arguments, 3 an until timed out, 4 the level failed to load, 1 a file could not be written.
int RunCommand(const std::vector<std::string>& args);

}  // namespace pomelia
