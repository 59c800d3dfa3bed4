/*
 * Listens to the session status while enabled and, when a game ends, sends the score first and the
 * level second through EventManager; other states send nothing.
 */
#include "rewards/achievements/achievement_event.h"

#include "core/event_manager.h"
#include "core/session_keys.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "play/game_event.h"
#include "play/mainscript.h"

void AchievementEvent::OnEnable() {
    GameEvent::OnStatus.Add(this, &AchievementEvent::OnStatus);
}

void AchievementEvent::OnDisable() {
    GameEvent::OnStatus.Remove(this, &AchievementEvent::OnStatus);
}

void AchievementEvent::OnStatus(GameState state) {
    if (state == GameState::GameOver) {
        EventManager::TriggerEvent(EventManager::EVENT_GetScores, mainscript::Score());
        EventManager::TriggerEvent(EventManager::EVENT_CompleteLevel, -1);
    } else if (state == GameState::WinMenu) {
        EventManager::TriggerEvent(EventManager::EVENT_GetScores, mainscript::Score());
        // The last opened level is the one just won, and 1 is used when nothing is stored. A loss
        // sends -1 instead, which counts the game without matching a level goal.
        EventManager::TriggerEvent(EventManager::EVENT_CompleteLevel,
                                   engine().store().GetInt(session_keys::kOpenLevel, 1));
    }
}
