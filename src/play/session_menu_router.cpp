/*
 * Subscribes to state changes while enabled and looks the menus up anew for each one, so none
 * found simply opens nothing.
 */
#include "play/session_menu_router.h"

#include "engine/core/engine.h"
#include "play/game_event.h"
#include "play/session_menus.h"

void SessionMenuRouter::OnEnable() {
    GameEvent::OnStatus.Add(this, &SessionMenuRouter::OnStatus);
}

void SessionMenuRouter::OnDisable() {
    GameEvent::OnStatus.Remove(this, &SessionMenuRouter::OnStatus);
}

void SessionMenuRouter::OnStatus(GameState state) {
    if (SessionMenus* menus = SessionMenus::Find(engine())) menus->OpenFor(state);
}
