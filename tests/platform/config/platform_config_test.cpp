// The configuration: packaged defaults overridden key by key, bad values refused one by one.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/log.h"
#include "platform/config/platform_config.h"
#include "support/engine_fixture.h"

namespace plat {
namespace {

// Checks how settings are put together: built-in defaults, then config.json from the data
// directory, then an extra file named by the caller. Each layer replaces only the keys it
// contains. ApplyConfigJson takes a text key by key, so one bad value is logged and skipped while
// the text as a whole still counts as applied. Text that is not a JSON object is refused outright.
TEST(PlatformConfig, DefaultsStayOfflineOnTheReservedDomain) {
    PlatformConfig c = LoadPlatformConfig("", "");
    for (const std::string& url : {c.remoteSettingsUrl, c.catalogueUrl, c.iconsUrl, c.privacyPolicyUrl}) {
        // A search from the end limited to position 0 finds the prefix only at the very start, so
        // this reads as "begins with https".
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
        // The .invalid domain is reserved and never resolves, so a default address cannot reach a
        // real server. The slash after it makes sure that it ends the host name.
        EXPECT_NE(url.find(".invalid/"), std::string::npos) << url;
    }
    EXPECT_TRUE(c.collectorUrl.empty());
    EXPECT_EQ(c.adsGameId.size(), 7u);
}

TEST(PlatformConfig, OverrideFileReplacesOnlyItsKeys) {
    eng::test::TempDir dir;
    // This file sets just catalogueUrl and the extra one leaves that key out, so its value must
    // survive the second layer.
    std::ofstream(dir.Path() + "/config.json") << R"({"catalogueUrl": "https://user.example/games.json"})";
    std::string extra = dir.Path() + "/run.json";
    std::ofstream(extra) << R"({"remoteSettingsUrl": "https://127.0.0.1:4443/s.txt", "adsReady": false,
                                "adResult": "skipped", "caFile": "/tmp/ca.pem"})";
    // Starts as false so that the true checked below must come from the call.
    bool ok = false;
    PlatformConfig c = LoadPlatformConfig(dir.Path(), extra, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(c.remoteSettingsUrl, "https://127.0.0.1:4443/s.txt");
    EXPECT_EQ(c.catalogueUrl, "https://user.example/games.json");
    // These settings are optional, which keeps an explicit false apart from a value that was never
    // set.
    EXPECT_EQ(c.adsReady, std::optional<bool>(false));
    EXPECT_EQ(c.adResult, std::optional<AdResult>(AdResult::Skipped));
    EXPECT_EQ(c.caFile, "/tmp/ca.pem");
    EXPECT_EQ(c.iconsUrl, PlatformConfig().iconsUrl);
}

struct BadValue {
    const char* name;
    const char* json;
};

// GoogleTest picks this up to print a failed case by its name instead of as raw bytes.
void PrintTo(const BadValue& v, std::ostream* os) {
    *os << v.name;
}

class PlatformConfigBadValue : public ::testing::TestWithParam<BadValue> {};

TEST_P(PlatformConfigBadValue, IsLoggedAndLeavesTheSettingAlone) {
    eng::LogCapture log;
    PlatformConfig c;
    const PlatformConfig before;
    // The call succeeds even though the value is bad, because the text itself is a proper object.
    // The checks below cover each setting that a case tries to change, so a new case for another
    // key needs a check here too.
    ASSERT_TRUE(ApplyConfigJson(c, GetParam().json, "test"));
    EXPECT_TRUE(log.Contains("Config: bad value for")) << GetParam().json;
    EXPECT_EQ(c.remoteSettingsUrl, before.remoteSettingsUrl);
    EXPECT_EQ(c.adsFillRate, before.adsFillRate);
    EXPECT_EQ(c.httpTimeoutSeconds, before.httpTimeoutSeconds);
    EXPECT_EQ(c.adsGameId, before.adsGameId);
    EXPECT_FALSE(c.adResult.has_value());
}

// The numeric cases lie just outside the accepted ranges: a fill rate must be from 0 to 1, and a
// time-out of 0 is refused. The last argument turns the case names into test names, so they must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Config, PlatformConfigBadValue,
                         ::testing::Values(BadValue{"PlainHttp",
                                                    R"({"remoteSettingsUrl": "http://a.example/x"})"},
                                           BadValue{"NotAString", R"({"remoteSettingsUrl": 12})"},
                                           BadValue{"FillRateAboveOne", R"({"adsFillRate": 1.5})"},
                                           BadValue{"FillRateNegative", R"({"adsFillRate": -0.1})"},
                                           BadValue{"NumberAsText", R"({"adsFillRate": "0.5"})"},
                                           BadValue{"ZeroTimeOut", R"({"httpTimeoutSeconds": 0})"},
                                           BadValue{"ShortGameId", R"({"adsGameId": "12345"})"},
                                           BadValue{"UnknownResult", R"({"adResult": "won"})"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlatformConfig, TextThatIsNoObjectChangesNothing) {
    eng::LogCapture log;
    PlatformConfig c;
    // The array is valid JSON of the wrong kind, while the next text breaks off in the middle.
    // Both must be turned down without touching a setting.
    EXPECT_FALSE(ApplyConfigJson(c, "[1,2]", "test"));
    EXPECT_FALSE(ApplyConfigJson(c, "{\"remoteSettingsUrl\": ", "test"));
    EXPECT_TRUE(log.Contains("is not a JSON object"));
    EXPECT_EQ(c.remoteSettingsUrl, PlatformConfig().remoteSettingsUrl);
}

TEST(PlatformConfig, MissingOverrideFileIsReported) {
    eng::LogCapture log;
    // Starts as true, so the false must have been set by the failed read.
    bool ok = true;
    LoadPlatformConfig("", "/nonexistent/run.json", &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.Contains("Config: cannot read /nonexistent/run.json"));
}

}  // namespace
}  // namespace plat
