#pragma once
// The platform services of one run, owned by the engine as a subsystem: the HTTPS client, analytics,
// notifications, the ad network with its overlay and the in-app store with its sheet, all set up from the
// platform configuration. Per frame (platform-events phase) it finishes ad loads, moves analytics batches
// along and shows due notifications; with `waitForNetwork` (the headless tool) it first waits for the
// requests in flight and for the results of adverts that have ended, so game time never runs ahead of a
// download or an advert's result whatever the machine's speed. Main thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/subsystem.h"
#include "platform/ads/ad_network.h"
#include "platform/analytics/analytics_uploader.h"
#include "platform/analytics/analytics_writer.h"
#include "platform/config/platform_config.h"
#include "platform/net/https_client.h"
#include "platform/notifications/desktop_notifier.h"
#include "platform/notifications/notification_center.h"
#include "platform/notifications/notification_toast.h"
#include "platform/purchase/local_purchase_service.h"

namespace eng {
class Engine;
}

namespace plat {

class AdOverlay;
class StoreSheet;

struct PlatformServicesOptions {
    // Frames wait for requests in flight (up to their time-out on the real clock) and for the delivery of
    // ended adverts' results.
    bool waitForNetwork = false;
    // Seed of the ad network's fill draws.
    uint64_t seed = 1;
    // Look for the desktop's notification service on the session bus (off: toasts only).
    bool desktopNotifications = true;
    // Hand links to the desktop's opener (off: links are only recorded, for the headless tool and tests).
    bool openLinks = true;
};

class PlatformServices : public eng::Subsystem {
public:
    PlatformServices(eng::Engine& engine, PlatformConfig config, PlatformServicesOptions options);
    ~PlatformServices() override;

    // The services of `engine`, or nullptr when none were installed.
    static PlatformServices* Of(const eng::Engine& engine);

    const PlatformConfig& Config() const { return config_; }
    const std::shared_ptr<HttpsClient>& Http() const { return http_; }
    AnalyticsWriter& Analytics() { return *analytics_; }
    NotificationCenter& Notifications() { return *notifications_; }
    AdNetwork& Ads() { return *ads_; }
    // The in-app store: the packaged catalogue sold through the store sheet.
    LocalPurchaseService& Purchases() { return *purchases_; }
    // True when due notifications go to the desktop's notification service rather than a toast.
    bool DesktopNotificationsOn() const { return desktop_ != nullptr; }
    // Opens a web or store link (see plat::OpenUrl; refused unless IsOpenableUrl) and records it. With
    // `openLinks` off the link is recorded and logged but not opened. True when accepted.
    bool OpenLink(std::string_view url);
    // The links accepted this run, oldest first.
    const std::vector<std::string>& OpenedLinks() const { return openedLinks_; }

    void PlatformEvents(eng::Engine& engine) override;
    void Shutdown(eng::Engine& engine) override;

private:
    eng::Engine& engine_;
    PlatformConfig config_;
    PlatformServicesOptions options_;
    std::shared_ptr<HttpsClient> http_;
    std::unique_ptr<AnalyticsWriter> analytics_;
    std::unique_ptr<AnalyticsUploader> uploader_;
    std::unique_ptr<DesktopNotifier> desktop_;
    std::unique_ptr<ToastPresenter> toast_;
    std::unique_ptr<NotificationCenter> notifications_;
    std::unique_ptr<AdNetwork> ads_;
    eng::Ref<AdOverlay> overlay_;
    std::unique_ptr<LocalPurchaseService> purchases_;
    eng::Ref<StoreSheet> sheet_;
    double nextNotificationCheck_ = 0;
    std::vector<std::string> openedLinks_;
};

// Adds the services to `engine` (once; a second call returns the first).
PlatformServices* InstallPlatformServices(eng::Engine& engine, PlatformConfig config,
                                          PlatformServicesOptions options = {});

}  // namespace plat
