/*
 * Builds the platform services of a run in one constructor, wires them together and then drives
 * them once per frame from PlatformEvents. The analytics writer and the uploader are given the
 * same data folder, and the uploader sends through the shared HTTPS client. Adverts and purchases
 * reach their on-screen overlay and sheet through callbacks that hold an engine reference, so a
 * request made after the overlay or sheet is gone reports false. The constructor's order matters,
 * because later services are handed pointers to earlier ones.
 */
#include "platform/platform_services.h"

#include <chrono>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "platform/ads/ad_overlay.h"
#include "platform/device/device.h"
#include "platform/purchase/purchase_catalogue.h"
#include "platform/purchase/store_sheet.h"

namespace plat {
namespace {

// Real seconds between looks for due notifications.
constexpr double kNotificationCheckSeconds = 1.0;

}  // namespace

PlatformServices::PlatformServices(eng::Engine& engine, PlatformConfig config,
                                   PlatformServicesOptions options)
    : engine_(engine), config_(std::move(config)), options_(options) {
    const std::string& dataDir = engine.Config().dataDir;
    HttpsClientOptions http;
    http.dataDir = dataDir;
    http.caFile = config_.caFile;
    http_ = std::make_shared<HttpsClient>(http);

    AnalyticsOptions analytics;
    analytics.dataDir = dataDir;
    analytics.outbox = !config_.collectorUrl.empty();
    analytics.utcNow = [&engine] { return engine.clock().UtcNow(); };
    analytics_ = std::make_unique<AnalyticsWriter>(analytics);
    AnalyticsUploaderOptions upload;
    upload.dataDir = dataDir;
    // With no data folder the collector address is blanked even when one is configured.
    upload.collectorUrl = dataDir.empty() ? std::string() : config_.collectorUrl;
    upload.timeoutSeconds = config_.httpTimeoutSeconds;
    uploader_ = std::make_unique<AnalyticsUploader>(http_, upload);

    if (options_.desktopNotifications) desktop_ = DesktopNotifier::Connect();
    toast_ = std::make_unique<ToastPresenter>(CreateNotificationToast(engine));
    notifications_ =
        std::make_unique<NotificationCenter>(engine.store(), [&engine] { return engine.clock().UtcNow(); });
    // The centre gets plain pointers, with the desktop service ahead of the toast. Both presenters
    // are declared before notifications_ in the class, so they are destroyed after the centre that
    // points at them; keep that order.
    std::vector<NotificationPresenter*> presenters;
    if (desktop_) presenters.push_back(desktop_.get());
    presenters.push_back(toast_.get());
    notifications_->SetPresenters(std::move(presenters));

    ads_ = std::make_unique<AdNetwork>(AdOptionsFrom(
        config_, [&engine] { return engine.clock().RealTime(); }, options_.seed));
    AdOverlay* overlay = CreateAdOverlay(engine);
    overlay_ = overlay;
    eng::Ref<AdOverlay> ref(overlay);
    // The callback captures the overlay's reference, not this object. Once the overlay is
    // destroyed the test fails first, so `ended` is neither moved nor called.
    ads_->SetPlayer([ref](const std::string& placement, std::function<void(AdResult)> ended) {
        return ref && ref->Play(placement, std::move(ended));
    });

    purchases_ = std::make_unique<LocalPurchaseService>(engine.store(), LoadPackagedCatalogue());
    StoreSheet* sheet = CreateStoreSheet(engine);
    sheet->SetAutoAnswer(config_.purchaseResult);
    sheet_ = sheet;
    eng::Ref<StoreSheet> sheetRef(sheet);
    // A false from here makes LocalPurchaseService clear its in-progress flag and fail the
    // purchase as Unavailable, so a lost sheet cannot block later purchases.
    purchases_->SetSheet(
        [sheetRef](const Product& product, std::function<void(PurchaseSheetAnswer)> answered) {
            return sheetRef && sheetRef->Ask(product, std::move(answered));
        });
}

PlatformServices::~PlatformServices() = default;

PlatformServices* PlatformServices::Of(const eng::Engine& engine) {
    return engine.Get<PlatformServices>();
}

void PlatformServices::PlatformEvents(eng::Engine& engine) {
    if (options_.waitForNetwork && http_->Pending() > 0) {
        // Every request ends by its own time-out (at most 300 s of real time); this is only a backstop.
        http_->WaitIdle(std::chrono::seconds(301));
    }
    // The results of adverts that have ended reach their callbacks before this frame's updates.
    if (options_.waitForNetwork) ads_->WaitForResults();
    ads_->Update();
    double real = engine.clock().RealTime();
    uploader_->Update(real);
    if (real >= nextNotificationCheck_) {
        // The next look is counted from now, not from the time it was due, so a stall causes one
        // check and no burst: due at 6.3 but reached at 9.0, it runs once and is next due at 10.0.
        nextNotificationCheck_ = real + kNotificationCheckSeconds;
        notifications_->DeliverDue();
    }
}

bool PlatformServices::OpenLink(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        eng::Log::Error("Device: refused to open a link that is not https or a store link");
        return false;
    }
    // Recorded before the attempt to open, so the list also holds links that were only logged and
    // links for which OpenUrl returned false.
    openedLinks_.emplace_back(url);
    if (!options_.openLinks) {
        eng::Log::Info("Device: link not opened in this run: {}", url);
        return true;
    }
    return OpenUrl(url);
}

void PlatformServices::Shutdown(eng::Engine&) {
    uploader_->FlushSoon();
}

PlatformServices* InstallPlatformServices(eng::Engine& engine, PlatformConfig config,
                                          PlatformServicesOptions options) {
    // On a second call the new configuration and options are dropped; the first ones stay in
    // force.
    if (auto* existing = PlatformServices::Of(engine)) return existing;
    return engine.AddSubsystem<PlatformServices>(engine, std::move(config), options);
}

}  // namespace plat
