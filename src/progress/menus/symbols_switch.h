#pragma once
// The colour-blind symbols switch of the settings menu and the mark that shows it, on the stored
// setting of progress/color_symbols_setting.h.

#include "engine/core/component.h"

namespace eng {
class Engine;
class Object;
}  // namespace eng

namespace symbols_switch {

// The switch with its off mark `off`: a showing mark (off) turns the symbols on, a hidden one turns them
// off; the mark is toggled and the setting stored and saved at once.
void Toggle(eng::Engine& engine, eng::Object& off);

}  // namespace symbols_switch

// SymbolsSettingUI: on the settings object "SymbolsOn". When shown, its first child (the off mark) shows
// exactly when the symbols are off.
class SymbolsSettingUI : public eng::Component {
public:
    void OnEnable() override;
};
