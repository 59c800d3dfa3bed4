/*
 * Reads and writes one stored switch, with a single-entry cache in front of the store, keyed by
 * engine and frame number.
 */
#include "progress/color_symbols_setting.h"

#include <cstdint>
#include <string>

#include "engine/core/engine.h"
#include "engine/store/store.h"

namespace color_symbols {

bool On(const eng::Store& store) {
    static const std::string key = kKey;
    return store.GetInt(key, 0) == 1;
}

namespace {

// The last frame's answer: which engine, which frame, what the switch said.
struct Cached {
    const eng::Engine* engine = nullptr;
    uint64_t frame = 0;
    bool on = false;
};
Cached cached;

}  // namespace

bool OnThisFrame(eng::Engine& engine) {
    const uint64_t frame = engine.clock().FrameCount();
    if (cached.engine != &engine || cached.frame != frame) cached = {&engine, frame, On(engine.store())};
    return cached.on;
}

void SetOn(eng::Engine& engine, bool on) {
    engine.store().SetInt(kKey, on ? 1 : 0);
    engine.store().Save();
    // The null engine left here matches no caller, so the next OnThisFrame reads the store again
    // and a change shows within the same frame.
    cached = {};
}

}  // namespace color_symbols
