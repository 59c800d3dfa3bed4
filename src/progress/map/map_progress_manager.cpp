/*
 * Keeps star counts as integers in the running engine's store, one key per level. Each operation
 * looks the engine up afresh, so the manager holds no state of its own. Reads are range-checked,
 * whereas writes pass the count through unchanged.
 */
#include "progress/map/map_progress_manager.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"

namespace {

// The error is logged here on each failed lookup, so callers only need to test for null.
eng::Store* CurrentStore(int level) {
    eng::Engine* engine = eng::Engine::Current();
    if (!engine) {
        eng::Log::Error("Map progress: no engine is running; the stars of level {} are not read or written",
                        level);
        return nullptr;
    }
    return &engine->store();
}

}  // namespace

std::string StoreMapProgressManager::GetLevelKey(int level) {
    return fmt::format("Level.{:03d}.StarsCount", level);
}

int StoreMapProgressManager::LoadLevelStarsCount(int level) {
    eng::Store* store = CurrentStore(level);
    if (!store) return 0;
    const std::string key = GetLevelKey(level);
    const int stars = store->GetInt(key, 0);
    if (stars >= 0 && stars <= kMaxStars) return stars;
    // A damaged value is read as the nearest valid count and left in the store as it is.
    eng::Log::Error("Map progress: the stored \"{}\" is {}, not 0 to {}; read as {}", key, stars, kMaxStars,
                    stars < 0 ? 0 : kMaxStars);
    // A stored 7 reads as 3 and a stored -2 as 0.
    return stars < 0 ? 0 : kMaxStars;
}

void StoreMapProgressManager::SaveLevelStarsCount(int level, int starsCount) {
    if (eng::Store* store = CurrentStore(level)) store->SetInt(GetLevelKey(level), starsCount);
}

void StoreMapProgressManager::ClearLevelProgress(int level) {
    if (eng::Store* store = CurrentStore(level)) store->DeleteKey(GetLevelKey(level));
}
