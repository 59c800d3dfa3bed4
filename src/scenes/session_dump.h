#pragma once
// A JSON picture of the play session for the headless tool and whole-game tests: state, level, score,
// stars, moves, goal, every board bubble, the launcher slots, game time, error-log lines and the store.

#include <nlohmann/json_fwd.hpp>

#include <cstddef>

namespace eng {
class Engine;
}

namespace pomelia {

// `errorsFrom` is the error-log count at the start of the run: only later errors are listed.
nlohmann::json DumpSession(eng::Engine& engine, size_t errorsFrom);

}  // namespace pomelia
