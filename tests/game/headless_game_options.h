#pragma once
// The options most whole-game tests start the game with: headless, silent, the manual clock at a fixed
// local noon, a fixed seed, and the test's own data folder. A test changes what it needs afterwards.

#include <string>

#include "engine/datetime/datetime.h"
#include "scenes/game_app.h"

namespace test {

inline pomelia::AppOptions HeadlessGameOptions(const std::string& dataDir) {
    pomelia::AppOptions o;
    o.manualClock = true;
    o.manualStart = eng::DateTime(2026, 6, 15, 12, 0, 0, 0, eng::DateTimeKind::Local);
    o.target = pomelia::RenderTarget::None;
    o.audio = false;
    o.seed = 7;
    o.dataDir = dataDir;
    return o;
}

}  // namespace test
