/*
 * Listens to the game status only while enabled and walks a shared static list with its own
 * counter, so opened windows stay in the list.
 */
#include "rewards/bonus/reward_popup_controller.h"

#include "engine/core/object.h"
#include "play/game_event.h"
#include "progress/map/levels_map.h"

std::vector<eng::Ref<eng::Object>> RewardPopupController::bonusGames;

void RewardPopupController::OnEnable() {
    GameEvent::OnStatus.Add(this, &RewardPopupController::OnStatus);
}

void RewardPopupController::OnDisable() {
    GameEvent::OnStatus.Remove(this, &RewardPopupController::OnStatus);
    bonusGames.clear();
}

void RewardPopupController::OnStatus(GameState state) {
    if (state != GameState::Map || LevelsMap::LastUnlockedLevel() <= 1) return;
    if (bonusGameCounter >= static_cast<int>(bonusGames.size())) return;
    eng::Object* window = bonusGames[static_cast<size_t>(bonusGameCounter)].Get();
    // Counted before the null check, so a window that no longer exists uses up its turn instead of
    // blocking those behind it.
    ++bonusGameCounter;
    if (window) window->SetActive(true);
}
