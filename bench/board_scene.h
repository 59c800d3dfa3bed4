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

inline std::unique_ptr<eng::Engine> BoardScene(int level) {
    static bool ready = false;
    if (!ready) {
        LevelEditorBase::Create();
        eng::Resources::SetRoot(std::string(POMELIA_BENCH_FIXTURES) + "/levels");
        ready = true;
    }
    eng::EngineConfig config;
    config.manualClock = true;
    auto engine = std::make_unique<eng::Engine>(config);
    engine->store().SetInt("OpenLevel", level);
    game_board::RegisterGameScene(*engine);
    engine->LoadScene("game");
    return engine;
}

}  // namespace bench
