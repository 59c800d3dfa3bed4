#pragma once
// AnalyticsEventListener: connects AnalyticsMain to the engine's scene loads (additive ones included) and
// to the play-session status: entering WinMenu reports the stored "OpenLevel" as a won level. Subscribed
// only while enabled.

#include "core/session_enums.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/scene.h"

class AnalyticsMain;

class AnalyticsEventListener : public eng::Component {
public:
    // The AnalyticsMain on the same object (looked up at wake-up when empty).
    eng::Ref<AnalyticsMain> main;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnSceneLoaded(eng::Scene& scene, eng::LoadMode mode);
    void OnStatusChange(GameState status);
};
