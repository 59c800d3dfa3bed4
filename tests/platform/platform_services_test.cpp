// The services of one run as the engine holds them: frames wait for downloads on the manual clock, ads
// play through the overlay, due notifications become toasts.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/ads/ad_overlay.h"
#include "platform/platform_services.h"
#include "platform/test_tls.h"
#include "support/engine_fixture.h"

namespace plat {
namespace {

using namespace std::chrono_literals;

PlatformServicesOptions Headless() {
    PlatformServicesOptions o;
    o.waitForNetwork = true;
    o.desktopNotifications = false;
    return o;
}

TEST(PlatformServices, GameTimeDoesNotRunAheadOfARequestInFlight) {
    eng::test::TempDir certs;
    auto cert = test::MakeCertificate(certs.Path(), "server");
    ASSERT_FALSE(cert.certFile.empty());
    test::LocalHttpsServer server(cert);
    server.Server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(300ms);
        res.set_content("settings", "text/plain");
    });
    server.Start();

    eng::test::EngineHarness h;
    PlatformConfig config;
    config.caFile = cert.certFile;
    auto* services = InstallPlatformServices(h.engine(), config, Headless());
    EXPECT_EQ(InstallPlatformServices(h.engine(), config, Headless()), services) << "installed once";
    HttpRequest r;
    r.url = server.Url("/slow");
    auto task = services->Http()->Send(r);
    double before = h.engine().clock().Time();
    h.Frames(1);
    EXPECT_TRUE(task->Done()) << "the frame waited for the download";
    EXPECT_NEAR(h.engine().clock().Time() - before, eng::test::EngineHarness::kFrame, 1e-6);
    EXPECT_EQ(task->Response().body, "settings");
}

// A fast machine ran a script's frames ahead of an advert's result (its thread had not run yet), so the
// same script paid a video on one run and not on the next.
TEST(PlatformServices, TheNextFrameWaitsForTheResultOfAnAdvertThatEnded) {
    eng::test::EngineHarness h;
    PlatformConfig config;
    config.adsReady = true;
    config.adResult = AdResult::Finished;
    auto* services = InstallPlatformServices(h.engine(), config, Headless());
    AdNetwork& ads = services->Ads();
    ASSERT_TRUE(ads.Initialize(config.adsGameId, false));
    for (int round = 0; round < 20; ++round) {
        std::atomic<int> result{-1};
        ads.Show(kRewardedPlacement, [&result](AdResult r) {
            std::this_thread::sleep_for(2ms);  // a slow result still arrives before the next frame
            result = static_cast<int>(r);
        });
        h.Frames(1);
        ASSERT_EQ(result, static_cast<int>(AdResult::Finished)) << "round " << round;
    }
}

TEST(PlatformServices, ScriptedAdsAndToastsWorkInARun) {
    eng::test::EngineHarness h;
    PlatformConfig config;
    config.adsLoadDelay = 1;
    auto* services = InstallPlatformServices(h.engine(), config, Headless());
    EXPECT_FALSE(services->DesktopNotificationsOn());
    AdNetwork& ads = services->Ads();
    ASSERT_TRUE(ads.Initialize(config.adsGameId, false));
    h.Advance(1.1);
    ASSERT_TRUE(ads.IsReady(kRewardedPlacement));
    std::atomic<int> result{-1};
    ads.Show(kRewardedPlacement, [&](AdResult r) { result = static_cast<int>(r); });
    auto* overlay = h.engine().FindComponent<AdOverlay>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->Playing());
    h.Advance(AdOverlay::kRewardedSeconds + 0.1);
    overlay->Close();
    while (result < 0) std::this_thread::yield();
    EXPECT_EQ(result, static_cast<int>(AdResult::Finished));

    services->Notifications().Schedule(2, "Treasure", "Treasure is ready ! Open chest !", eng::Color::White(),
                                       NotificationIcon::Event);
    h.Advance(3.5);
    auto* toast = h.engine().FindComponent<NotificationToast>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->ShownTitle(), "Treasure");
}

}  // namespace
}  // namespace plat
