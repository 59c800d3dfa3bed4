#pragma once
// The inventory test harness: a test engine (manual clock from 2026-06-15 12:00 local, a store in a
// temporary folder) with the default economy configuration, the inventory state reset and no links.

#include <string>

#include "core/level_editor_base.h"
#include "engine/core/engine.h"
#include "engine/datetime/datetime.h"
#include "engine/store/store.h"
#include "progress/init_script.h"
#include "progress/inventory_links.h"
#include "progress/lifes_add_counter.h"
#include "support/engine_fixture.h"

namespace progress_test {

// The economy of the tests: the defaults, and an empty item catalogue.
inline constexpr const char* kDefaultEconomy = R"({"items": []})";

class InventoryTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        InitScript::ResetState();
        InventoryLinks::Clear();
        LevelEditorBase::CreateFromText(kDefaultEconomy, "test economy");
    }
    void TearDown() override {
        InventoryLinks::Clear();
        LevelEditorBase::Destroy();
    }

    eng::Store& store() { return engine().store(); }

    // A scene object holding the inventory.
    InitScript* MakeInventory() { return engine().CreateObject("InitScript")->Add<InitScript>(); }
    // A scene object holding the lives countdown label.
    LIFESAddCounter* MakeLabel() { return engine().CreateObject("LIFESAddCounter")->Add<LIFESAddCounter>(); }

    // Stores a player who has started before: `lifes` lives, the countdown at `timer` s and the last exit
    // `awaySeconds` before now.
    void StorePlayer(int lifes, float timer, double awaySeconds, int gems = 20) {
        store().SetInt("Lauched", 1);
        store().SetInt("Lifes", lifes);
        store().SetInt("Gems", gems);
        store().SetFloat("RestLifeTimer", timer);
        store().SetString("DateOfExit", engine().clock().Now().AddSeconds(-awaySeconds).ToGeneralText());
        store().Save();
    }

    // The game is closed (every object deactivated and its state stored) and started again later: the
    // process-wide state starts over and the store is reopened from its file.
    void CloseAndReopen() {
        Restart();
        InitScript::ResetState();
    }
};

}  // namespace progress_test
