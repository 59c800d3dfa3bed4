#pragma once
// Admob: the single entry point for adverts. Interstitials ("video") come through ShowInterstitial under
// the pacing of AdvertisingConfiguration; rewarded videos ("rewardedVideo") through
// SetOnRewardedVideoAction, then ShowRewardedVideo: the stored callback gets true only for a video
// watched to the end. The network reports results on its own thread, so callbacks that touch game state
// hand their work to MainThreadQueue. One per run, kept across scene loads; every static call does nothing
// while it is absent. Main thread, except OnHandleShowResult.

#include <functional>
#include <mutex>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "platform/config/platform_config.h"

namespace eng {
class Engine;
}
namespace plat {
class AdNetwork;
}

class Admob : public eng::Component {
public:
    static constexpr const char* kObjectName = "Admob";

    static eng::Ref<Admob> instance;

    // The run's component: made on first call and kept across loads, the same one after.
    static Admob& Ensure(eng::Engine& engine);

    // Shows "video" when it is ready and the pacing allows; the next interstitial is then due an
    // interval later.
    static void ShowInterstitial();
    bool IsInterstitialReady() const;
    static bool IsRewardedVideoReady();
    // Stores the pay-out callback of the next rewarded video (replacing the last one; kept after use).
    static void SetOnRewardedVideoAction(std::function<void(bool)> callback);
    // Shows "rewardedVideo" when it is ready; otherwise nothing happens and no callback is called.
    static void ShowRewardedVideo();
    // Failed or Skipped call the stored callback with false, Finished with true. Any thread.
    static void OnHandleShowResult(plat::AdResult result);
    // Shows `placement` with a result callback of the caller's own (any thread; may be empty), counted in
    // ShownCount; nothing without the component or the platform services. Callers check readiness first.
    static void Show(const std::string& placement, std::function<void(plat::AdResult)> onResult);
    // The network loads adverts by itself.
    static void RequestInterstitial() {}
    void RequestInterstitialInternal() {}
    static void RequestRewardedVideo() {}

    // Adverts asked of the network in this run, and the placement of the last (the dump).
    static int ShownCount() { return shownCount_; }
    static const std::string& LastPlacement() { return lastPlacement_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static plat::AdNetwork* Network();
    static bool Ready(const char* placement);

    // Guards the stored callback: results arrive on the network's thread.
    static std::mutex callbackMutex_;
    static std::function<void(bool)> OnRerwardedVideoRewarded;
    static int shownCount_;
    static std::string lastPlacement_;
};
