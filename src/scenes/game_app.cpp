#include "scenes/game_app.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "core/timer.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/null_backend.h"
#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "engine/render/window_backend.h"
#include "engine/ui/ui_system.h"
#include "platform/config/platform_config.h"
#include "platform/platform_services.h"
#include "progress/inventory_links.h"
#include "scenes/layers.h"
#include "services/ads/advertising_game_event_handler.h"
#include "services/analytics/analytics_object.h"
#include "services/crosspromo/cp_application.h"
#include "services/device/mobile_quality_settings.h"
#include "services/device/screen_settings.h"
#include "services/notifications/notification_main.h"
#include "services/remote/game_remote_settings.h"
#include "sound/sound_base.h"
#include "sound/sound_settings.h"
#include "store/promo/promo_offer.h"
#include "store/shop_purchases.h"
#include "store/store_hooks.h"
#include "store/vip/vip_status.h"

namespace pomelia {

namespace {
std::string& ToolConfigFile() {
    static std::string path;
    return path;
}
}  // namespace

void SetToolConfigFile(std::string path) {
    ToolConfigFile() = std::move(path);
}

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/pomelia";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/pomelia";
    return (std::filesystem::temp_directory_path() / "pomelia").string();
}

static std::unique_ptr<eng::RenderBackend> MakeBackend(const AppOptions& o) {
    switch (o.target) {
        case RenderTarget::Window:
            if (auto w = eng::WindowBackend::Create("Pomelia", o.width, o.height)) return w;
            eng::Log::Warning("No window could be opened; running without drawing.");
            break;
        case RenderTarget::Offscreen:
            if (auto s = eng::SoftwareBackend::Create(o.width, o.height)) return s;
            break;
        case RenderTarget::None:
            break;
    }
    return std::make_unique<eng::NullBackend>(o.width, o.height);
}

std::unique_ptr<eng::Engine> CreateGameEngine(const AppOptions& o) {
    // The window first, so that it is on screen before the store, the sound bank and the services start.
    auto backend = MakeBackend(o);
    eng::EngineConfig config;
    config.manualClock = o.manualClock;
    config.manualStart = o.manualStart;
    config.seed =
        o.seed ? o.seed : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    config.dataDir = o.dataDir;
    config.logToFile = o.logToFile;
    auto engine = std::make_unique<eng::Engine>(config);

    DefineLayers(*engine);
    // Input first so that this frame's pointer is known before anything else runs.
    auto* input = engine->AddSubsystem<eng::Input>();
    input->SetScreenSize(o.width, o.height);
    engine->AddSubsystem<eng::PhysicsWorld>();
    auto* audio = engine->AddSubsystem<eng::AudioSystem>();
    if (o.audio) audio->Open();
    // The sound bank makes its clips now, at the device's rate, and stays for the whole run.
    SoundBase::Ensure(*engine);
    sound_settings::ApplyStored(*engine);
    auto* renderer = engine->AddSubsystem<eng::Renderer>(std::move(backend));
    // The headless tool's frames are never looked at: they are not drawn at all.
    renderer->headless = o.target == RenderTarget::None;
    // The quality levels the start-up scene chooses from by the device's memory.
    renderer->quality().SetLevels(Tessary::Device::GameQualityLevels());
    InventoryLinks::applyScreenSettings = [] { Tessary::Device::ScreenSettings::SetFrameRateAndSleep(); };
    // VIP status and the offer start afresh with each engine (their state is read from its store); no
    // life is spent while VIP lasts, and purchases extend VIP and end the offer.
    VipStatus::Reset();
    PromoOffer::Reset();
    InventoryLinks::isVip = [] { return VipStatus::isVIP(); };
    StoreHooks::addVipPoints = [](int points) { VipStatus::AddVipPoints(points); };
    StoreHooks::promoOfferClaimed = [] { PromoOffer::OnPromoOfferClaimed(); };
    eng::Vec2 screen = renderer->ScreenSize();
    input->SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));

    eng::UiSystem::Install(*engine);
    // The platform services (HTTPS, ads, analytics, notifications). On the manual clock frames wait for
    // downloads in flight, so a scripted run does not depend on the machine's speed.
    plat::PlatformServicesOptions services;
    services.waitForNetwork = o.manualClock;
    services.seed = config.seed;
    services.desktopNotifications = !o.manualClock;
    // The headless tool records the links a script opens instead of starting the desktop's opener.
    services.openLinks = !o.manualClock;
    auto* platform = plat::InstallPlatformServices(
        *engine, plat::LoadPlatformConfig(o.dataDir, o.configFile.empty() ? ToolConfigFile() : o.configFile),
        services);
    platform->Ads().Initialize(platform->Config().adsGameId, false);
    // The remote settings: the stored copy at once, the download with the first frame, kept for the run.
    GameRemoteSettings::Ensure(*engine);
    // Advertising: the facade, its pacing and the queue that hands ad results to the frame loop.
    AdvertisingGameEventHandler::Install(*engine);
    // Analytics reports every scene load from the first one on, so it exists before any scene.
    analytics::EnsureAnalytics(*engine);
    // The cross-promotion module: its catalogue downloads with the first frame; the map shows its widget.
    CrossPromotion::CPApplication::Ensure(*engine);
    // Reminders are scheduled whenever the game goes to the background and cancelled when it returns.
    Tessary::Notifications::EnsureNotificationMain(*engine);
    // The store: the purchase service starts and the game's purchase listener lives for the whole run.
    ShopPurchases::Ensure(*engine);
    // The play-statistics clock lives for the whole run, across scene loads.
    eng::Object* timer = engine->CreateObject("Timer");
    timer->Add<Timer>();
    engine->KeepAcrossLoads(timer);
    RegisterScenes(*engine);
    return engine;
}

}  // namespace pomelia
