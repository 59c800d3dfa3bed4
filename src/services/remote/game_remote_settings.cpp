/*
 * Holds two tuning values in static fields and fills them first from the store, then from a
 * downloaded text. Ensure creates the component and restores the stored values; Start launches
 * Download, which passes a good response body to ApplyText, and that writes both the fields and
 * the store. A failed or empty download leaves the fields as they were.
 */
#include "services/remote/game_remote_settings.h"

#include <memory>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/store/store.h"
#include "platform/net/https_client.h"
#include "platform/platform_services.h"
#include "play/draw_line_optimal.h"
#include "services/remote/remote_settings_text.h"

bool GameRemoteSettings::SettingsLoaded = false;
int32_t GameRemoteSettings::SecondsBetweenAds = GameRemoteSettings::kDefaultSecondsBetweenAds;
bool& GameRemoteSettings::AllwaysMaximumAimRange = DrawLineOptimal::remoteAllwaysMaximumAimRange;
eng::Ref<GameRemoteSettings> GameRemoteSettings::Instance;

GameRemoteSettings& GameRemoteSettings::Ensure(eng::Engine& engine) {
    if (GameRemoteSettings* settings = Instance.Get()) return *settings;
    eng::Object* holder = engine.CreateObject(kObjectName);
    engine.KeepAcrossLoads(holder);
    auto* settings = holder->Add<GameRemoteSettings>();
    // Awake sets the same reference; setting it here too makes it valid on return even if Awake
    // has not run yet.
    Instance = settings;
    // A new run: nothing downloaded yet, the stored copy in force.
    SettingsLoaded = false;
    LoadLast(engine.store());
    return *settings;
}

void GameRemoteSettings::LoadLast(const eng::Store& store) {
    SecondsBetweenAds = store.GetInt(remote_settings::kSecondsBetweenAds, kDefaultSecondsBetweenAds);
    // A missing key reads as 0, and any number other than 1 counts as false.
    AllwaysMaximumAimRange = store.GetInt(remote_settings::kAllwaysMaximumAimRange, 0) == 1;
}

bool GameRemoteSettings::ApplyText(eng::Store& store, std::string_view text) {
    using remote_settings::LineSetting;
    if (text.empty()) return false;
    // Stays false when no value parsed, so such a file causes no save.
    bool stored = false;
    for (std::string_view line : remote_settings::SplitLines(text)) {
        const LineSetting s = remote_settings::ReadLine(line);
        if (s.key == LineSetting::Key::SecondsBetweenAds) {
            // A bad value gives 0 in the field but leaves the stored number alone, so LoadLast
            // brings the last good one back at the next launch. When a key appears on several
            // lines, the last line decides the field.
            SecondsBetweenAds = s.seconds.value_or(0);
            if (s.seconds) {
                store.SetInt(remote_settings::kSecondsBetweenAds, *s.seconds);
                stored = true;
            } else {
                eng::Log::Error(
                    "GameRemoteSettings: the value of SecondsBetweenAds does not parse; 0 for this run");
            }
        } else if (s.key == LineSetting::Key::AllwaysMaximumAimRange) {
            AllwaysMaximumAimRange = s.aimRange.value_or(false);
            if (s.aimRange) {
                store.SetInt(remote_settings::kAllwaysMaximumAimRange, *s.aimRange ? 1 : 0);
                stored = true;
            } else {
                eng::Log::Error(
                    "GameRemoteSettings: the value of AllwaysMaximumAimRange does not parse; false for this "
                    "run");
            }
        }
    }
    if (stored) store.Save();
    // Set even when no line named a known key: it tells that a text was processed, not that a
    // value changed.
    SettingsLoaded = true;
    return true;
}

void GameRemoteSettings::Awake() {
    // A second component removes itself and leaves the first in charge.
    if (Instance && Instance.Get() != this) {
        engine().Destroy(this);
        return;
    }
    Instance = this;
}

void GameRemoteSettings::Start() {
    if (requested_) return;
    // Set before the routine starts, so that another Start cannot send a second request.
    requested_ = true;
    StartRoutine(Download());
}

eng::Routine GameRemoteSettings::Download() {
    plat::PlatformServices* services = plat::PlatformServices::Of(engine());
    if (!services) {
        eng::Log::Warning("GameRemoteSettings: no platform services; the stored settings stay in force");
        co_return;
    }
    plat::HttpRequest request;
    request.url = services->Config().remoteSettingsUrl;
    request.maxBytes = plat::kSettingsBodyLimit;
    request.timeoutSeconds = services->Config().httpTimeoutSeconds;
    std::shared_ptr<plat::HttpTask> task = services->Http()->Send(std::move(request));
    // The routine is suspended here until the request ends. Its own shared pointer keeps the task
    // alive, and with it the response that is read by reference below.
    co_await plat::AwaitHttp(task);
    const plat::HttpResponse& response = task->Response();
    if (!response.ok) {
        eng::Log::Warning(
            "GameRemoteSettings: no settings downloaded ({}); the stored settings stay in force",
            response.error);
        co_return;
    }
    if (!ApplyText(engine().store(), response.body))
        eng::Log::Warning(
            "GameRemoteSettings: the settings file is empty; the stored settings stay in force");
}
