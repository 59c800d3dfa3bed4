#pragma once
// Builds the engine the game runs on: its subsystems (input, physics, audio, rendering), physics layers,
// scenes and templates. Shared by the window app, the headless tool and whole-game tests.

#include <memory>
#include <string>

#include "engine/core/engine.h"

namespace eng {
class RenderBackend;
}

namespace pomelia {

enum class RenderTarget {
    Window,     // a desktop window (falls back to no drawing when there is no display)
    Offscreen,  // an off-screen surface of the window size, for screenshots
    None,       // no drawing at all
};

struct AppOptions {
    std::string dataDir;  // empty: nothing written to disk
    bool manualClock = false;
    eng::DateTime manualStart{};
    uint64_t seed = 0;  // 0: seeded from the clock
    RenderTarget target = RenderTarget::Window;
    int width = 540, height = 960;
    bool audio = true;
    bool logToFile = false;
    // A JSON file overriding the packaged platform configuration key by key (--config); empty for none.
    std::string configFile;
};

// The --config file of the headless tool, taken off its command line before the command's own options
// are read; CreateGameEngine uses it when AppOptions::configFile is empty.
void SetToolConfigFile(std::string path);

// Makes the engine with every subsystem and scene registered; loads no scene yet.
std::unique_ptr<eng::Engine> CreateGameEngine(const AppOptions& options);

// Registers every scene and template of the game.
void RegisterScenes(eng::Engine& engine);

// The default data folder: $XDG_DATA_HOME/pomelia or ~/.local/share/pomelia.
std::string DefaultDataDir();

}  // namespace pomelia
