/*
 * Writes single values to the running engine's store and saves after each one. The three writers
 * get the store from Current, which looks the engine up afresh on each call and logs an error when
 * there is none.
 */
#include "progress/inventory_store.h"

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"

namespace inventory_store {

eng::Store* Current(const char* key) {
    eng::Engine* engine = eng::Engine::Current();
    if (!engine) {
        eng::Log::Error("Inventory: no engine is running; \"{}\" is changed in memory only", key);
        return nullptr;
    }
    // Borrowed from the engine: callers use it at once and never delete it.
    return &engine->store();
}

void SaveInt(const char* key, int value) {
    if (eng::Store* store = Current(key)) {
        store->SetInt(key, value);
        store->Save();
    }
}

void SaveFloat(const char* key, float value) {
    if (eng::Store* store = Current(key)) {
        store->SetFloat(key, value);
        store->Save();
    }
}

void SaveString(const char* key, const std::string& value) {
    if (eng::Store* store = Current(key)) {
        store->SetString(key, value);
        store->Save();
    }
}

}  // namespace inventory_store
