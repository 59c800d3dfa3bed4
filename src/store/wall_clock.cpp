/*
 * Looks up the current engine on each call instead of keeping a pointer, so time and storage
 * follow whichever engine runs now. Callers of StoreFor must handle nullptr.
 */
#include "store/wall_clock.h"

#include "engine/base/log.h"
#include "engine/core/engine.h"

namespace store_clock {

eng::DateTime Now() {
    if (eng::Engine* engine = eng::Engine::Current()) return engine->clock().Now();
    return eng::Clock::System().Now();
}

eng::DateTime UtcNow() {
    if (eng::Engine* engine = eng::Engine::Current()) return engine->clock().UtcNow();
    return eng::Clock::System().UtcNow();
}

eng::Store* StoreFor(const char* key) {
    if (eng::Engine* engine = eng::Engine::Current()) return &engine->store();
    eng::Log::Error("Store: no engine is running; \"{}\" is not stored", key);
    return nullptr;
}

}  // namespace store_clock
