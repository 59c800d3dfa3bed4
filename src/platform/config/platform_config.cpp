/*
 * Builds the settings by laying JSON objects over the defaults of PlatformConfig, so a later
 * source replaces only the keys it names. The sources all end in ApplyConfigJson, which hands
 * ApplyKey one key at a time; the checks there come before the write, so a refused value leaves
 * the earlier layer's value standing. Problems are logged and loading carries on, and only a
 * failed override file is reported to the caller.
 */
#include "platform/config/platform_config.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "engine/base/resources.h"

namespace plat {
namespace {

using Json = nlohmann::json;

// Largest configuration file read: far above any real one, small enough to never hurt.
constexpr std::uintmax_t kMaxConfigBytes = 256 * 1024;

void BadValue(std::string_view key, std::string_view source) {
    eng::Log::Error("Config: bad value for {} in {}", key, source);
}

bool SetString(const Json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

// An address the game may fetch from: https only, or empty to switch the service off.
bool SetAddress(const Json& v, std::string& out, bool allowEmpty) {
    if (!v.is_string()) return false;
    std::string s = v.get<std::string>();
    if (s.empty() ? !allowEmpty : s.rfind("https://", 0) != 0) return false;
    out = std::move(s);
    return true;
}

// Both bounds are allowed values, and whole numbers are accepted as well as fractions. `out` is
// written only after the checks pass.
bool SetNumber(const Json& v, double& out, double lo, double hi) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    // NaN compares false with both bounds, so the range test alone would let it through.
    if (!std::isfinite(d) || d < lo || d > hi) return false;
    out = d;
    return true;
}

bool IsGameId(const std::string& s) {
    if (s.size() != 7) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Gives two separate answers: the return value tells whether the value was acceptable, `known`
// whether the key exists. An unknown key returns true, so the caller logs the warning for it and
// not a bad value as well.
bool ApplyKey(PlatformConfig& c, const std::string& key, const Json& v, bool& known) {
    known = true;
    if (key == "remoteSettingsUrl") return SetAddress(v, c.remoteSettingsUrl, false);
    if (key == "catalogueUrl") return SetAddress(v, c.catalogueUrl, false);
    if (key == "iconsUrl") return SetAddress(v, c.iconsUrl, false);
    if (key == "collectorUrl") return SetAddress(v, c.collectorUrl, true);
    if (key == "privacyPolicyUrl") return SetAddress(v, c.privacyPolicyUrl, false);
    if (key == "caFile") return SetString(v, c.caFile);
    if (key == "httpTimeoutSeconds") return SetNumber(v, c.httpTimeoutSeconds, 0.1, 300);
    if (key == "adsFillRate") return SetNumber(v, c.adsFillRate, 0, 1);
    if (key == "adsLoadDelay") return SetNumber(v, c.adsLoadDelay, 0, 600);
    if (key == "adsGameId") {
        if (!v.is_string() || !IsGameId(v.get<std::string>())) return false;
        c.adsGameId = v.get<std::string>();
        return true;
    }
    if (key == "adsReady") {
        // A JSON null clears the setting, so a later file can undo a value fixed by an earlier
        // one. The comma expression resets it and then returns true.
        if (v.is_null()) return c.adsReady.reset(), true;
        if (!v.is_boolean()) return false;
        c.adsReady = v.get<bool>();
        return true;
    }
    if (key == "adResult") {
        if (v.is_null()) return c.adResult.reset(), true;
        if (!v.is_string()) return false;
        auto r = ParseAdResult(v.get<std::string>());
        if (!r) return false;
        c.adResult = r;
        return true;
    }
    if (key == "purchaseResult") {
        if (v.is_null()) return c.purchaseResult.reset(), true;
        if (!v.is_string()) return false;
        auto r = ParsePurchaseSheetAnswer(v.get<std::string>());
        if (!r) return false;
        c.purchaseResult = r;
        return true;
    }
    known = false;
    return true;
}

}  // namespace

std::optional<AdResult> ParseAdResult(std::string_view text) {
    if (text == "finished") return AdResult::Finished;
    if (text == "skipped") return AdResult::Skipped;
    if (text == "failed") return AdResult::Failed;
    return std::nullopt;
}

bool ApplyConfigJson(PlatformConfig& config, std::string_view text, std::string_view source) {
    // The last argument turns off exceptions: malformed text yields a discarded value, which the
    // next test catches.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        eng::Log::Error("Config: {} is not a JSON object", source);
        return false;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        bool known = true;
        // A bad value does not stop the loop, so the other keys of the same object still take
        // effect.
        if (!ApplyKey(config, it.key(), it.value(), known)) BadValue(it.key(), source);
        if (!known) eng::Log::Warning("Config: unknown key {} in {}", it.key(), source);
    }
    return true;
}

bool ApplyConfigFile(PlatformConfig& config, const std::string& path) {
    std::error_code ec;
    // The size is checked before any reading, so an oversized file is never loaded into memory.
    // The error code form reports a missing file without throwing.
    auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxConfigBytes) {
        eng::Log::Error("Config: cannot read {}", path);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // A file that has a size but cannot be opened leaves the stream failed without end of file,
    // and is caught here. An empty file gets past this and is refused as not being JSON.
    if (!in && !in.eof()) {
        eng::Log::Error("Config: cannot read {}", path);
        return false;
    }
    return ApplyConfigJson(config, ss.str(), path);
}

PlatformConfig LoadPlatformConfig(const std::string& dataDir, const std::string& overrideFile, bool* ok) {
    PlatformConfig config;
    if (ok) *ok = true;
    if (auto packaged = eng::Resources::LoadText("config.json"))
        ApplyConfigJson(config, *packaged, "config.json");
    else
        eng::Log::Error("Config: the packaged config.json is missing");
    if (!dataDir.empty()) {
        std::string user = (std::filesystem::path(dataDir) / "config.json").string();
        std::error_code ec;
        // Checking first keeps the usual case of no user file out of the error log. A user file
        // that fails is logged but does not clear `ok`.
        if (std::filesystem::exists(user, ec)) ApplyConfigFile(config, user);
    }
    // `ok` is tested last, so the override is applied even when the caller passes no pointer.
    if (!overrideFile.empty() && !ApplyConfigFile(config, overrideFile) && ok) *ok = false;
    return config;
}

}  // namespace plat
