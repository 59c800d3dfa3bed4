#pragma once
// Shared set-up for the menu tests: the whole scene "game" on a fixture level, with helpers that find a
// menu by name and press the button bound to one of its operations with a real tap.

#include <string>

#include "engine/ui/button.h"
#include "game/play/session_fixture.h"
#include "progress/menus/animation_manager.h"
#include "progress/menus/menu_manager.h"

class MenusTest : public SessionTest {
protected:
    // The menu called `name` (shown or not), or nullptr.
    eng::Object* Menu(const char* name) { return Menus() ? Menus()->MenuByName(name) : nullptr; }
    // Taps the button of menu `menu` bound to `operation` and lets the click land. False (with a test
    // failure) when the menu is not showing or has no such button.
    bool Press(const char* menu, const char* operation) {
        eng::Object* o = Menu(menu);
        const AnimationManager* controller = o ? o->Get<AnimationManager>() : nullptr;
        eng::Button* button = controller ? controller->OperationButton(operation) : nullptr;
        EXPECT_NE(button, nullptr) << "no showing button " << menu << "/" << operation;
        if (!button) return false;
        Tap(ScreenCentre(&button->object()));
        Frames(1);
        return true;
    }
    // Runs until the continue offer is up and opened.
    void ToContinueOffer() {
        LevelData::LimitAmount(0);
        ASSERT_TRUE(RunUntil([] { return GameEvent::Status() == GameState::PreFailed; }, 4.0));
        Advance(0.5);
    }
    // True once the scene "game" has been built again (a new session holder).
    bool Reloaded(const GameEvent* before) {
        return RunUntil([before] { return GameEvent::Instance && GameEvent::Instance.Get() != before; }, 3.0);
    }
    // The stored level's tip would cover the board: the fixture levels have none, so nothing opens.
};
