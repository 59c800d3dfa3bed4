#pragma once
// AdvertisingConfiguration: the pacing of interstitials. `lastShow` holds the earliest local time at which
// the next interstitial may be shown (memory only, so every launch starts with a fresh interval). At
// creation it is set one interval ahead; when the remote settings arrive their interval is taken (30 s in a
// development build) and the interval restarts. A player who has bought anything ("AdsFreeFromIap" = 1)
// never sees one. Main thread.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/datetime/datetime.h"

namespace eng {
class Engine;
}

class AdvertisingConfiguration : public eng::Component {
public:
    static constexpr const char* kObjectName = "AdvertisingConfiguration";
    static constexpr int32_t kDefaultSecondsBetweenAds = 300;
    static constexpr int32_t kDevelopmentSecondsBetweenAds = 30;
    static constexpr const char* kAdsFreeKey = "AdsFreeFromIap";

    static eng::Ref<AdvertisingConfiguration> instance;
    // Least seconds between interstitials.
    static int32_t secondsBetweenAds;
    // The earliest moment of the next interstitial (local time).
    static eng::DateTime lastShow;
    // A development build paces at 30 s once the settings have loaded.
    static bool developmentBuild;

    // The run's component: made on first call and kept across loads, the same one after.
    static AdvertisingConfiguration& Ensure(eng::Engine& engine);

    // False without the component or for an ads-free player; otherwise true once `lastShow` has passed.
    static bool CanShowInterstitial();
    // An interstitial is being shown: the next one is due an interval from now.
    static void InterstitialShowed();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine WaitForSettings();
};
