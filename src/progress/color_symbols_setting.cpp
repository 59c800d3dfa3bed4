#include "progress/color_symbols_setting.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/store/store.h"

namespace color_symbols {

bool On(const eng::Store& store) {
    static const std::string key = kKey;
    return store.GetInt(key, 0) == 1;
}

void SetOn(eng::Engine& engine, bool on) {
    engine.store().SetInt(kKey, on ? 1 : 0);
    engine.store().Save();
}

}  // namespace color_symbols
