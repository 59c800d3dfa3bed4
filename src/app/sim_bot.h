#pragma once
// pomelia-sim bot: plays a level by itself and writes what it did as an input script, so a run can be
// replayed exactly (same seed, same level) by `pomelia-sim run --input`.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/bot_stats.h"
#include "engine/base/math.h"

namespace eng {
class Engine;
}

namespace pomelia {

// Where the bot would aim now: at the reachable bubble of the launch bubble's colour with the largest group
// (pets and their neighbours first), or nullopt when no bubble waits in the launch slot.
std::optional<eng::Vec2> BotAim(eng::Engine& engine);

// True when the bot would swap the two front launcher bubbles now: the bubble behind reaches a clearly
// larger group than the ready one, and more than one move is left.
bool BotWouldSwap(eng::Engine& engine);

// Plays packaged level `level` (or, when `levelFile` is set, that file as level 1) seeded with `seed` in this
// process through pointer input (the aim line, the physics, the launcher's swap; no boosts), appending what
// it did to `lines` as a script that `run` replays exactly. Uses the game's static state: one call per
// process.
BotRunResult PlayBotLevel(int level, const std::string& levelFile, uint64_t seed,
                          std::vector<std::string>& lines);

// Runs the "bot" command with its arguments (after the word "bot"); returns the exit code.
int BotCommand(const std::vector<std::string>& args);

}  // namespace pomelia
