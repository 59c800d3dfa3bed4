#pragma once
// SessionMenuRouter: opens the screen of each new session state (PlayMenu, PrePlayBanner, PreFailed,
// GameOver, Pause, WinMenu) on the scene's SessionMenus while it is enabled. It listens to
// GameEvent::OnStatus, so it hears a change before the new state is stored.

#include "core/session_enums.h"
#include "engine/core/component.h"

class SessionMenuRouter : public eng::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    // The OnStatus listener.
    void OnStatus(GameState state);
};
