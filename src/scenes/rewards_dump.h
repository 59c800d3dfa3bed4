#pragma once
// The session dump's "rewards" object. Each reward feature (the wheel and chest, the daily calendar, the
// achievements, …) writes its own fields into it through a part it adds here from its own file, so the
// features never edit one another's dump code. Parts run in the order they were added. Main thread only.

#include <nlohmann/json_fwd.hpp>

namespace eng {
class Engine;
}

namespace pomelia::rewards_dump {

// Writes one feature's fields into `rewards` (a JSON object); it may read the engine's store and clock.
using Part = void (*)(eng::Engine& engine, nlohmann::json& rewards);

// Adds `part` for every later dump; adding the same part again does nothing.
void AddPart(Part part);
// The "rewards" object: an empty object with every added part's fields.
nlohmann::json Dump(eng::Engine& engine);

}  // namespace pomelia::rewards_dump
