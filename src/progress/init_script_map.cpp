// The inventory's part in choosing a level: the listener of the map's LevelSelected.

#include "board/level_data.h"
#include "core/session_status.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "progress/init_script.h"
#include "progress/inventory_keys.h"

namespace {

// The pointer test comes first and covers widgets in general, so a tap on a button above the map
// selects nothing even when none of the listed menus is showing.
bool SelectionBlocked(eng::Engine& engine) {
    if (const eng::Input* input = engine.Get<eng::Input>(); input && input->PointerOverWidget()) return true;
    for (const char* menu : InitScript::kBlockingMenus)
        if (engine.Find(menu)) return true;  // Find sees showing objects only
    return false;
}

}  // namespace

void InitScript::OnLevelClicked(eng::Component*, LevelReachedEventArgs args) {
    SelectLevel(args.Number);
}

void InitScript::SelectLevel(int number) {
    eng::Engine* engine = eng::Engine::Current();
    // Level numbers start at 1. A refused selection leaves the store, openLevel and the session
    // state as they were.
    if (!engine || number < 1 || SelectionBlocked(*engine)) return;
    engine->store().SetInt(inventory_keys::kOpenLevel, number);
    engine->store().Save();
    openLevel = number;
    // Loaded before the state changes, so that whatever reacts to PlayMenu finds the data of this
    // level and not of the one chosen before.
    LevelData::LoadLevel(number);
    session_status::Set(GameState::PlayMenu);
}
