#pragma once
// The cross-promotion's part of the headless tool's dump.

#include <nlohmann/json_fwd.hpp>

namespace eng {
class Engine;
}

namespace pomelia {

// {"state": "notDownloaded" | "downloading" | "failed" | "ready", "games": the advertised games' names in
// order, "shown": the current game's name (null when none), "widget": whether the widget shows,
// "window": whether the confirmation window shows, "opened": the links opened this run}.
nlohmann::json CrossPromoJson(const eng::Engine& engine);

}  // namespace pomelia
