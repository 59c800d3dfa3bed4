/*
 * Builds each event as a name with parameters and passes it to Send, the one way out to the
 * platform's service. Awake claims Instance; the listener and the retention component then call
 * the reports, and other features use Send directly. The store serves only to remember which
 * scenes have been seen.
 */
#include "services/analytics/analytics_main.h"

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "platform/device/device.h"
#include "platform/platform_services.h"
#include "services/analytics/analytics_buckets.h"

eng::Ref<AnalyticsMain> AnalyticsMain::Instance;

namespace {
constexpr const char* kGameflow = "Gameflow";
constexpr const char* kLanguages = "Languages";
constexpr const char* kRetention = "Retention";
}  // namespace

void AnalyticsMain::Awake() {
    if (Instance && Instance.Get() != this) {
        // A duplicate takes its whole object with it, not just this component.
        engine().Destroy(&object());
        return;
    }
    Instance = this;
    // A language source set before wake-up is kept.
    if (!systemLanguage) systemLanguage = [] { return plat::SystemLanguage(); };
}

void AnalyticsMain::OnEnable() {
    // Keeps a rejected duplicate from reporting the language a second time.
    if (Instance.Get() != this) return;
    AnalyzeUserLanguage();
}

void AnalyticsMain::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void AnalyticsMain::SceneLoaded(const std::string& name) {
    plat::AnalyticsParams params;
    eng::Store& store = engine().store();
    const std::string uniqueKey = kSceneUniqueKey + name;
    if (!store.HasKey(uniqueKey)) {
        params.emplace_back("uniqueScene", name);
        // Marked and saved before the event is sent, so a scene counts as unique at most once,
        // even if the service does not take the event.
        store.SetInt(uniqueKey, 1);
        store.Save();
    }
    params.emplace_back("scene", name);
    Send(kGameflow, std::move(params));
}

void AnalyticsMain::LevelCompleted(int level) {
    auto ten = analytics_buckets::TenLevelBucket(level);
    auto hundred = analytics_buckets::HundredLevelBucket(level);
    if (!ten || !hundred) return;
    // Level 137 goes out as event "Lvl101-200" with the parameter "Lvl131-140" set to "0137".
    Send(*hundred, {{*ten, analytics_buckets::LevelText(level)}});
}

void AnalyticsMain::ReportDayRetention(int day) {
    Send(kRetention, {{analytics_buckets::RetentionKey(day), static_cast<int64_t>(day)}});
}

void AnalyticsMain::AnalyzeUserLanguage() {
    const std::string language = systemLanguage ? systemLanguage() : plat::SystemLanguage();
    auto group = analytics_buckets::LanguageGroup(language);
    if (!group) return;
    Send(kLanguages, {{*group, language}});
}

void AnalyticsMain::Send(const std::string& name, plat::AnalyticsParams params) {
    plat::PlatformServices* services = plat::PlatformServices::Of(engine());
    if (!services) return;  // a bare engine (tools, tests) has no analytics service
    // The parameters are moved into the list only after Write has used them; an event it does not
    // accept is not listed.
    if (services->Analytics().Write(name, params)) sent_.push_back({name, std::move(params)});
}
