#pragma once
// The platform configuration: service addresses, the ad network's settings and the trusted certificates.
// It comes from the packaged "config.json" in the assets, overridden key by key by "config.json" in the
// data folder and then by the file given with --config. Default addresses use the reserved ".invalid"
// domain, which never resolves, so a fresh install runs offline and quietly.

#include <optional>
#include <string>
#include <string_view>

#include "platform/purchase/purchase_types.h"

namespace plat {

// What the local ad network reports for every advert when a script fixes it (`adResult`).
enum class AdResult { Failed = 0, Skipped = 1, Finished = 2 };

struct PlatformConfig {
    std::string remoteSettingsUrl = "https://settings.pomelia.invalid/pomelia_globalsettings.txt";
    std::string catalogueUrl = "https://promo.pomelia.invalid/games.json";
    std::string iconsUrl = "https://promo.pomelia.invalid/icons/";
    // Where analytics batches are POSTed; empty keeps the events on disk only.
    std::string collectorUrl;
    std::string privacyPolicyUrl = "https://pomelia.invalid/privacy";
    // A PEM file of certificates trusted in addition to the system's; empty for the system's alone.
    std::string caFile;
    // Seconds a request may take on the real clock, from 0.1 to 300.
    double httpTimeoutSeconds = 10;
    // The ad network's game identifier: seven decimal digits.
    std::string adsGameId = "4871203";
    // Share of readiness checks that find an advert, from 0 to 1.
    double adsFillRate = 1.0;
    // Seconds an advert takes to load after start-up or after the previous one, from 0 to 600.
    double adsLoadDelay = 2.0;
    // When set, every placement is ready (true) or never ready (false), whatever the fill rate.
    std::optional<bool> adsReady;
    // When set, every advert ends with this result at once instead of playing its countdown.
    std::optional<AdResult> adResult;
    // When set, the store sheet answers every purchase by itself (confirm, cancel or fail) instead of
    // waiting for the player.
    std::optional<PurchaseSheetAnswer> purchaseResult;
};

// Applies the keys of the JSON object `text` onto `config`. A key with a value of the wrong type or out of
// range is logged ("Config: bad value for KEY in SOURCE") and leaves that setting as it was; an unknown key
// is logged as a warning. Returns false (and changes nothing) when `text` is not a JSON object.
bool ApplyConfigJson(PlatformConfig& config, std::string_view text, std::string_view source);

// Reads the JSON file at `path` onto `config` (see ApplyConfigJson). A missing or unreadable file is
// logged and returns false.
bool ApplyConfigFile(PlatformConfig& config, const std::string& path);

// The configuration in force: the packaged "config.json", then `dataDir`/config.json when it exists
// (an empty `dataDir` skips it), then `overrideFile` when not empty. `ok` (optional) is cleared when the
// override file could not be applied, so a tool can refuse to run with it.
PlatformConfig LoadPlatformConfig(const std::string& dataDir, const std::string& overrideFile,
                                  bool* ok = nullptr);

// "finished", "skipped" or "failed" as an AdResult; empty for anything else.
std::optional<AdResult> ParseAdResult(std::string_view text);

}  // namespace plat
