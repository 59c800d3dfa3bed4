#pragma once
// GameRemoteSettings: a few tuning values that can change after release. Once per launch it downloads
// the settings file ("pomelia_globalsettings.txt", at the configured remoteSettingsUrl) over HTTPS,
// applies the keys it knows and stores them; at creation it restores the stored copy, so the values of
// the last good download are in force before (or without) the new one. One per run, kept across scene
// loads; other parts read the static fields. Main thread.

#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace eng {
class Engine;
class Store;
}  // namespace eng

class GameRemoteSettings : public eng::Component {
public:
    static constexpr const char* kObjectName = "GameRemoteSettings";
    static constexpr int32_t kDefaultSecondsBetweenAds = 300;

    // True once a downloaded file has been applied in this run.
    static bool SettingsLoaded;
    // Least seconds between interstitial adverts.
    static int32_t SecondsBetweenAds;
    // The aim line keeps its long bounce segment even without the aim boost (the aim line's own
    // DrawLineOptimal::remoteAllwaysMaximumAimRange, which these settings write).
    static bool& AllwaysMaximumAimRange;

    static eng::Ref<GameRemoteSettings> Instance;

    // The run's component: made on first call (kept across loads, the stored values restored, nothing
    // loaded yet), the same one after. Its download starts with the first frame.
    static GameRemoteSettings& Ensure(eng::Engine& engine);

    // Restores the values of the last good download from `store` (defaults: 300 s, short aim line).
    static void LoadLast(const eng::Store& store);
    // Applies a downloaded file: every line naming a known key sets its field (0 or false when the value
    // does not parse) and stores a value that parses. An empty text changes nothing and returns false;
    // otherwise SettingsLoaded becomes true.
    static bool ApplyText(eng::Store& store, std::string_view text);

    void Awake() override;
    void Start() override;

    // The download has been asked for (once per component, so once per run).
    bool Requested() const { return requested_; }

private:
    eng::Routine Download();
    bool requested_ = false;
};
