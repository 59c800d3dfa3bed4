#pragma once
// A JSON picture of the play session for the headless tool and whole-game tests: the active scene, state,
// the menus showing (top last), level, score, stars, moves, goal, every board bubble, the launcher slots,
// game time, error-log lines, the store and the reward features (rewards_dump.h).

#include <nlohmann/json_fwd.hpp>

#include <cstddef>

namespace eng {
class Engine;
}

class Ball;

namespace pomelia {

// True for a bubble resting in a board cell: not falling, bursting, in flight or in a launcher slot.
bool IsBoardBubble(const Ball& b);

// `errorsFrom` is the error-log count at the start of the run: only later errors are listed.
nlohmann::json DumpSession(eng::Engine& engine, size_t errorsFrom);

}  // namespace pomelia
