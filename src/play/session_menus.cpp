/*
 * Maps a session state to the matching screen call, and finds the object that implements those
 * screens by searching the scene.
 */
#include "play/session_menus.h"

#include "engine/core/engine.h"

void SessionMenus::OpenFor(GameState state) {
    switch (state) {
        case GameState::PlayMenu:
            ShowPlayMenu();
            break;
        case GameState::PrePlayBanner:
            ShowPrePlayBanner();
            break;
        case GameState::PreFailed:
            ShowPreFailed();
            break;
        case GameState::GameOver:
            ShowFailed();
            break;
        case GameState::Pause:
            ShowPause();
            break;
        case GameState::WinMenu:
            ShowWin();
            break;
        // States without a screen of their own leave the menus as they are.
        default:
            break;
    }
}

SessionMenus* SessionMenus::Find(eng::Engine& engine) {
    for (eng::Object* o : engine.AllObjects()) {
        if (!o->ActiveInHierarchy()) continue;
        // The interface is found by a cast from the component. The first enabled match on an
        // active object wins, so a disabled menu component is passed over.
        for (const auto& c : o->Components())
            if (auto* menus = dynamic_cast<SessionMenus*>(c.get()); menus && c->Enabled()) return menus;
    }
    return nullptr;
}
