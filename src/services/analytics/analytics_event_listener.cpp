/*
 * Passes scene loads and won levels on to AnalyticsMain. OnEnable and OnDisable have to add and
 * remove the same two handlers, so a handler added to one belongs in the other as well.
 */
#include "services/analytics/analytics_event_listener.h"

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "play/game_event.h"
#include "progress/inventory_keys.h"
#include "services/analytics/analytics_main.h"

void AnalyticsEventListener::Awake() {
    if (!main) main = object().Get<AnalyticsMain>();
}

void AnalyticsEventListener::OnEnable() {
    engine().sceneLoaded.Add(this, &AnalyticsEventListener::OnSceneLoaded);
    GameEvent::OnStatus.Add(this, &AnalyticsEventListener::OnStatusChange);
}

void AnalyticsEventListener::OnDisable() {
    engine().sceneLoaded.Remove(this, &AnalyticsEventListener::OnSceneLoaded);
    GameEvent::OnStatus.Remove(this, &AnalyticsEventListener::OnStatusChange);
}

void AnalyticsEventListener::OnSceneLoaded(eng::Scene& scene, eng::LoadMode) {
    // The handle is checked on each event, so a load is simply not reported once AnalyticsMain is
    // gone.
    if (AnalyticsMain* m = main.Get()) m->SceneLoaded(scene.Name());
}

void AnalyticsEventListener::OnStatusChange(GameState status) {
    if (status != GameState::WinMenu) return;
    // A missing key reads as 0, which lies outside the level buckets, so LevelCompleted then sends
    // nothing.
    if (AnalyticsMain* m = main.Get())
        m->LevelCompleted(engine().store().GetInt(inventory_keys::kOpenLevel, 0));
}
