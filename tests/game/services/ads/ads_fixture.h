#pragma once
// An engine with the platform services, a scripted ad network (every placement ready or never, every
// advert ending at once with a chosen result) and the run's advertising components.

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "engine/core/engine.h"
#include "platform/platform_services.h"
#include "play/session_hooks.h"
#include "services/ads/admob.h"
#include "services/ads/advertising_configuration.h"
#include "services/ads/advertising_game_event_handler.h"
#include "services/ads/main_thread_queue.h"
#include "services/remote/game_remote_settings.h"
#include "support/engine_fixture.h"

namespace ads_test {

// Installs the platform services with the scripted ad network (every placement `ready` or never, every
// advert ending at once with `result`; requests awaited frame by frame, no desktop notifications) and
// the advertising hook on the session state.
inline void InstallScriptedAds(eng::Engine& engine, bool ready, plat::AdResult result) {
    plat::PlatformConfig config;
    config.adsReady = ready;
    config.adResult = result;
    plat::PlatformServicesOptions o;
    o.waitForNetwork = true;
    o.desktopNotifications = false;
    plat::InstallPlatformServices(engine, config, o);
    AdvertisingGameEventHandler::Install(engine);
}

class AdsTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        GameRemoteSettings::SettingsLoaded = false;
        AdvertisingConfiguration::developmentBuild = false;
    }
    void TearDown() override {
        session_hooks::checkAdsEvents = nullptr;
        GameRemoteSettings::SettingsLoaded = false;
    }

    void Start(bool ready = true, plat::AdResult result = plat::AdResult::Finished) {
        InstallScriptedAds(engine(), ready, result);
        Frames(1);  // components start
    }

    // Moves the local clock by `seconds`.
    void Wait(double seconds) { engine().clock().Jump(eng::TimeSpan::FromSeconds(seconds)); }

    // Waits (real time, bounded) until the network's thread has handed `n` actions to the queue.
    static bool QueuedWithin(size_t n) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (MainThreadQueue::Pending() < n) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

}  // namespace ads_test
