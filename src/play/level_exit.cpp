/*
 * Picks the scene to leave for and, when that is the game scene again, moves the stored level on
 * before loading, since the session reads its level from the store as it wakes.
 */
#include "play/level_exit.h"

#include <limits>

#include "core/session_keys.h"
#include "engine/base/resources.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"

namespace level_exit {
namespace {
constexpr const char* kMapScene = "map";
constexpr const char* kGameScene = "game";
constexpr int kFirstLevel = 1;
}  // namespace

std::string LeaveScene(const eng::Engine& engine) {
    return engine.HasScene(kMapScene) ? kMapScene : kGameScene;
}

int NextLevel(int level) {
    // The largest int is caught because adding 1 to it would overflow.
    if (level < kFirstLevel || level == std::numeric_limits<int>::max()) return kFirstLevel;
    const int next = level + 1;
    // From level 7 this gives 8 when "Levels/8" exists, otherwise 1.
    return eng::Resources::Exists("Levels/" + std::to_string(next)) ? next : kFirstLevel;
}

void LeaveUnplayableLevel(eng::Engine& engine) {
    const std::string scene = LeaveScene(engine);
    if (scene == kGameScene) {
        eng::Store& store = engine.store();
        store.SetInt(session_keys::kOpenLevel,
                     NextLevel(store.GetInt(session_keys::kOpenLevel, kFirstLevel)));
        store.Save();
    }
    engine.LoadScene(scene);
}

}  // namespace level_exit
