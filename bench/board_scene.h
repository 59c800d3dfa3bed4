#pragma once
// The board benchmarks' set-up: a fresh headless engine with the game scene loaded on one of the bench's
// fixture levels. The board is built by the engine's next frames.

#include <memory>
#include <string>

#include "core/level_editor_base.h"
#include "engine/base/resources.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "scenes/game_board.h"

namespace bench {

// Once per program: the item catalogue and the bench's fixture levels as the resource root.
inline void UseFixtureLevels() {
    static bool ready = false;
    if (ready) return;
    LevelEditorBase::Create();
    eng::Resources::SetRoot(std::string(POMELIA_BENCH_FIXTURES) + "/levels");
    ready = true;
}

// A headless engine on the manual clock, no scene loaded yet.
inline std::unique_ptr<eng::Engine> FixtureEngine() {
    UseFixtureLevels();
    eng::EngineConfig config;
    config.manualClock = true;
    return std::make_unique<eng::Engine>(config);
}

inline std::unique_ptr<eng::Engine> BoardScene(int level) {
    auto engine = FixtureEngine();
    engine->store().SetInt("OpenLevel", level);
    game_board::RegisterGameScene(*engine);
    engine->LoadScene("game");
    return engine;
}

}  // namespace bench
