/*
 * Decides when the next interstitial may be shown. Awake sets the first deadline, a routine
 * replaces the interval once the remote settings are in, and each shown advert moves the deadline
 * on. The state is static but is reset by Awake, so a new component starts afresh. A caller asks
 * CanShowInterstitial first and reports with InterstitialShowed, as nothing here links the two.
 */
#include "services/ads/advertising_configuration.h"

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/datetime/timespan.h"
#include "engine/store/store.h"
#include "services/remote/game_remote_settings.h"

eng::Ref<AdvertisingConfiguration> AdvertisingConfiguration::instance;
int32_t AdvertisingConfiguration::secondsBetweenAds = AdvertisingConfiguration::kDefaultSecondsBetweenAds;
eng::DateTime AdvertisingConfiguration::lastShow;
#ifdef NDEBUG
bool AdvertisingConfiguration::developmentBuild = false;
#else
bool AdvertisingConfiguration::developmentBuild = true;
#endif

namespace {
// The remote value is taken as it comes; a negative one (an interval that cannot be) counts as none.
int32_t SaneInterval(int32_t seconds) {
    // Zero is a valid interval and passes unchanged; -5 is logged and becomes 0.
    if (seconds < 0) {
        eng::Log::Error("AdvertisingConfiguration: a negative interval between adverts; 0 is used");
        return 0;
    }
    return seconds;
}
}  // namespace

AdvertisingConfiguration& AdvertisingConfiguration::Ensure(eng::Engine& engine) {
    if (AdvertisingConfiguration* config = instance.Get()) return *config;
    eng::Object* holder = engine.CreateObject(kObjectName);
    engine.KeepAcrossLoads(holder);
    return *holder->Add<AdvertisingConfiguration>();
}

bool AdvertisingConfiguration::CanShowInterstitial() {
    AdvertisingConfiguration* config = instance.Get();
    if (!config) return false;
    if (config->engine().store().GetInt(kAdsFreeKey, 0) == 1) return false;
    // Strictly later: at the exact moment of `lastShow` the answer is still false.
    return (config->engine().clock().Now() - lastShow).TotalSeconds() > 0;
}

void AdvertisingConfiguration::InterstitialShowed() {
    AdvertisingConfiguration* config = instance.Get();
    if (!config) return;
    // With an interval of 300, an advert at 12:00:00 blocks the next until just after 12:05:00.
    lastShow = config->engine().clock().Now().AddSeconds(secondsBetweenAds);
}

void AdvertisingConfiguration::Awake() {
    // The check spares the running component's deadline from being reset by a duplicate.
    if (instance && instance.Get() != this) {
        engine().Destroy(&object());
        return;
    }
    instance = this;
    // A new run: the packaged interval until the remote settings arrive.
    secondsBetweenAds = kDefaultSecondsBetweenAds;
    lastShow = engine().clock().Now().AddSeconds(secondsBetweenAds);
}

void AdvertisingConfiguration::Start() {
    // A duplicate must not start a second wait, which would restart the interval again.
    if (instance.Get() == this) StartRoutine(WaitForSettings());
}

void AdvertisingConfiguration::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

eng::Routine AdvertisingConfiguration::WaitForSettings() {
    // Waits for ever when the settings never load: the interval then stays 300 s from launch.
    while (!GameRemoteSettings::SettingsLoaded) co_await eng::Seconds(1.0);
    secondsBetweenAds = SaneInterval(GameRemoteSettings::SecondsBetweenAds);
    // Comes after the remote value so that it wins over it.
    if (developmentBuild) secondsBetweenAds = kDevelopmentSecondsBetweenAds;
    // Counted from now, not from launch: settings that arrive after 10 s with an interval of 120
    // allow the first advert about 130 s into the run.
    lastShow = engine().clock().Now().AddSeconds(secondsBetweenAds);
}
