#pragma once
// SessionMenus: the screens the play session opens. The session reaches the screens of the current scene
// only through this interface, so it does not depend on the menus above it. A component (the scene's
// MenuManager) implements it and is found in the scene with Find; every screen defaults to doing nothing.

#include "core/session_enums.h"

namespace eng {
class Engine;
}

class SessionMenus {
public:
    virtual ~SessionMenus() = default;

    // The pre-play menu of a level chosen on the map (PlayMenu).
    virtual void ShowPlayMenu() {}
    // The banner before play starts (PrePlayBanner); it sets WaitAfterClose when it is done.
    virtual void ShowPrePlayBanner() {}
    // The continue offer when the moves are used up (PreFailed).
    virtual void ShowPreFailed() {}
    // The failed screen (GameOver).
    virtual void ShowFailed() {}
    // The pause menu (Pause).
    virtual void ShowPause() {}
    // The win screen (WinMenu).
    virtual void ShowWin() {}
    // The tutorial tip of the level.
    virtual void ShowTutorial() {}
    // The congratulations screen after the last level of the map.
    virtual void ShowCongratulations() {}
    // Shows or hides the level-cleared banner of the win sequence.
    virtual void ShowLevelCleared(bool) {}
    // Called when the pre-play banner is done: true when it leads to the level's tip instead (the tip's
    // flourish then starts play); false lets play resume at once.
    virtual bool OfferTip() { return false; }
    // True while a menu is showing (the back key then closes it instead of quitting the game).
    virtual bool MenuShowing() const { return false; }

    // The first active component implementing SessionMenus in the engine's scenes, or nullptr.
    static SessionMenus* Find(eng::Engine& engine);
};
