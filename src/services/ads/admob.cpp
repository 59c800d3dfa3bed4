/*
 * Passes advert requests from the game to the platform's ad network through one component that
 * lives across scene loads. The static calls reach the network through that component and its
 * engine, so without it they quietly do nothing. Results come back on the network's thread, and
 * the mutex guards just the stored reward callback. The other statics carry no lock and belong to
 * the main thread.
 */
#include "services/ads/admob.h"

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "platform/ads/ad_network.h"
#include "platform/platform_services.h"
#include "services/ads/advertising_configuration.h"

eng::Ref<Admob> Admob::instance;
std::mutex Admob::callbackMutex_;
std::function<void(bool)> Admob::OnRerwardedVideoRewarded;
int Admob::shownCount_ = 0;
std::string Admob::lastPlacement_;

Admob& Admob::Ensure(eng::Engine& engine) {
    // Awake fills in `instance`, which is how later calls find the same component.
    if (Admob* admob = instance.Get()) return *admob;
    eng::Object* holder = engine.CreateObject(kObjectName);
    engine.KeepAcrossLoads(holder);
    return *holder->Add<Admob>();
}

// Null when either the component or the platform services are absent; callers must check.
plat::AdNetwork* Admob::Network() {
    Admob* admob = instance.Get();
    if (!admob) return nullptr;
    plat::PlatformServices* services = plat::PlatformServices::Of(admob->engine());
    return services ? &services->Ads() : nullptr;
}

bool Admob::Ready(const char* placement) {
    plat::AdNetwork* network = Network();
    return network && network->IsInitialized() && network->IsSupported() && network->IsReady(placement);
}

void Admob::Show(const std::string& placement, std::function<void(plat::AdResult)> onResult) {
    plat::AdNetwork* network = Network();
    if (!network) return;
    // Counts requests, not views: an advert that then fails is still counted.
    ++shownCount_;
    lastPlacement_ = placement;
    network->Show(placement, std::move(onResult));
}

bool Admob::IsInterstitialReady() const {
    return Ready(plat::kVideoPlacement);
}

bool Admob::IsRewardedVideoReady() {
    return Ready(plat::kRewardedPlacement);
}

void Admob::ShowInterstitial() {
    Admob* admob = instance.Get();
    if (!admob || !admob->IsInterstitialReady() || !AdvertisingConfiguration::CanShowInterstitial()) return;
    // The interval restarts before the network is asked, so an advert that fails to play uses up
    // its turn too.
    AdvertisingConfiguration::InterstitialShowed();
    Show(plat::kVideoPlacement, nullptr);
}

void Admob::SetOnRewardedVideoAction(std::function<void(bool)> callback) {
    // Without the component the callback is dropped, not kept for later.
    if (!instance) return;
    std::lock_guard lock(callbackMutex_);
    OnRerwardedVideoRewarded = std::move(callback);
}

void Admob::ShowRewardedVideo() {
    if (!instance || !IsRewardedVideoReady()) return;
    Show(plat::kRewardedPlacement, &Admob::OnHandleShowResult);
}

void Admob::OnHandleShowResult(plat::AdResult result) {
    bool watched = false;
    switch (result) {
        case plat::AdResult::Failed:
        case plat::AdResult::Skipped:
            watched = false;
            break;
        case plat::AdResult::Finished:
            watched = true;
            break;
        default:
            // A result of another kind calls nothing, not even with false.
            return;
    }
    std::function<void(bool)> callback;
    {
        std::lock_guard lock(callbackMutex_);
        // Copied under the lock and called after its release. The mutex is not recursive, so a
        // callback that stored a new one through SetOnRewardedVideoAction would otherwise
        // deadlock.
        callback = OnRerwardedVideoRewarded;
    }
    // Runs on the network's thread, so the instance handle is not read here: its destruction clears the
    // callback under the same lock, so a late result after it goes unpaid.
    if (!callback) return;
    callback(watched);
}

void Admob::Awake() {
    // A second component removes its own object and leaves the first in charge.
    if (instance && instance.Get() != this) {
        engine().Destroy(&object());
        return;
    }
    instance = this;
    // Statics outlive the component, so a new run has to clear them itself.
    shownCount_ = 0;
    lastPlacement_.clear();
}

void Admob::Start() {
    if (instance.Get() != this) return;
    plat::PlatformServices* services = plat::PlatformServices::Of(engine());
    if (!services) {
        eng::Log::Warning("Admob: no platform services; no adverts in this run");
        return;
    }
    // A second initialisation is skipped by the network.
    services->Ads().Initialize(services->Config().adsGameId, false);
}

void Admob::OnDestroy() {
    // A rejected duplicate must not clear the handle and callback of the live component.
    if (instance.Get() != this) return;
    instance.Reset();
    std::lock_guard lock(callbackMutex_);
    OnRerwardedVideoRewarded = nullptr;
}
