/*
 * Flips the symbols setting according to its off mark, which SymbolsSettingUI first sets from the
 * store so that the flip starts from the stored state.
 */
#include "progress/menus/symbols_switch.h"

#include "engine/core/engine.h"
#include "progress/color_symbols_setting.h"

namespace symbols_switch {

void Toggle(eng::Engine& engine, eng::Object& off) {
    const bool turnOn = off.ActiveSelf();
    color_symbols::SetOn(engine, turnOn);
    off.SetActive(!turnOn);
}

}  // namespace symbols_switch

void SymbolsSettingUI::OnEnable() {
    if (eng::Object* mark = object().Child(0)) mark->SetActive(!color_symbols::On(engine().store()));
}
