#pragma once
// pomelia-sim bot: plays a level by itself and writes what it did as an input script, so a run can be
// replayed exactly (same seed, same level) by `pomelia-sim run --input`.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace eng {
class Engine;
}

namespace pomelia {

// Where the bot would aim now: at the reachable bubble of the launch bubble's colour with the largest group
// (pets and their neighbours first), or nullopt when no bubble waits in the launch slot.
std::optional<eng::Vec2> BotAim(eng::Engine& engine);

// Runs the "bot" command with its arguments (after the word "bot"); returns the exit code.
int BotCommand(const std::vector<std::string>& args);

}  // namespace pomelia
