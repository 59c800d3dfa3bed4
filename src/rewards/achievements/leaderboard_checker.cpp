/*
 * Turns level and score events into two stored records that this code only raises. Each event goes
 * through a free function to a static method, which hands its own key to one shared
 * compare-and-store helper.
 */
#include "rewards/achievements/leaderboard_checker.h"

#include <cstdint>

#include "core/event_manager.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"

namespace {

void OnCompleteLevel(int32_t level) {
    LeaderboardChecker::CompleteLevel(level);
}
void OnGetScores(int32_t scores) {
    LeaderboardChecker::GetScores(scores);
}

void KeepHigher(const char* key, int value) {
    eng::Engine* engine = eng::Engine::Current();
    if (!engine) return;
    eng::Store& store = engine->store();
    // A missing record reads as 0, so a first value of 0 or less is not written. With 1200 stored,
    // 1200 is skipped, while 1300 is stored and saved at once.
    if (store.GetInt(key, 0) >= value) return;
    store.SetInt(key, value);
    store.Save();
}

}  // namespace

void LeaderboardChecker::RegisterEventListening() {
    // Removing the handlers first keeps a repeated call from registering them on top of
    // themselves.
    UnRegisterEventListening();
    EventManager::StartListening(EventManager::EVENT_CompleteLevel, &OnCompleteLevel);
    EventManager::StartListening(EventManager::EVENT_GetScores, &OnGetScores);
}

void LeaderboardChecker::UnRegisterEventListening() {
    EventManager::StopListening(EventManager::EVENT_CompleteLevel, &OnCompleteLevel);
    EventManager::StopListening(EventManager::EVENT_GetScores, &OnGetScores);
}

void LeaderboardChecker::CompleteLevel(int level) {
    KeepHigher(kHighestMapKey, level);
}

void LeaderboardChecker::GetScores(int scores) {
    KeepHigher(kHighestScoreKey, scores);
}
