/*
 * Fills three labels with values read afresh at each showing, the level from the store and the
 * other two from the level configuration.
 */
#include "progress/once_counters.h"

#include "core/level_editor_base.h"
#include "engine/core/engine.h"
#include "engine/format/composite.h"
#include "engine/store/store.h"
#include "progress/inventory_keys.h"

namespace {

// The configuration, created from the packaged resource when missing.
const LevelEditorBase& Config() {
    // An existing configuration is preferred, so the labels show the values of the one in use.
    return LevelEditorBase::THIS ? *LevelEditorBase::THIS : LevelEditorBase::Create();
}

}  // namespace

bool LevelLabelCounter::WriteWhenShown() {
    SetTextWithNumber(engine().store().GetInt(inventory_keys::kOpenLevel));
    return true;
}

bool FailedExtraMovesCounter::WriteWhenShown() {
    SetText(eng::Format("+{0}", Config().ExtraFailedMoves));
    return true;
}

bool PriceRefillCounter::WriteWhenShown() {
    SetTextWithNumber(Config().CostIfRefill);
    return true;
}
