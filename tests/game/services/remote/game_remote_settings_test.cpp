// GameRemoteSettings against a local HTTPS server with a certificate made for the test: what a download
// applies and stores, what a failed one leaves alone, and the stored copy at the next launch.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "engine/store/store.h"
#include "platform/net/http_request.h"
#include "platform/platform_services.h"
#include "platform/test_tls.h"
#include "services/remote/game_remote_settings.h"
#include "support/engine_fixture.h"

namespace {

using namespace std::chrono_literals;

// Runs GameRemoteSettings against a local HTTPS server and checks the static values, the store and
// the log after a launch. Launch installs the services with the server's address and a certificate
// file, ensures the component and runs frames that wait for the request, so the outcome is settled
// when it returns. Relaunch restarts the harness while its store lives on, which is how the stored
// copy is tested. The settings are static and outlive any harness, so the fixture resets them
// before and after a test. The failure cases reuse the fixture with a handler path and a choice of
// certificate.
constexpr const char* kSecondsKey = "SecondsBetweenAds";
constexpr const char* kAimKey = "AllwaysMaximumAimRange";

class GameRemoteSettingsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The certificates are made once per suite and shared by its tests. The parametrised suite
        // inherits this function, so it runs again there, after the teardown of the other suite
        // has deleted the directory.
        certs_ = new eng::test::TempDir();
        cert_ = plat::test::MakeCertificate(certs_->Path(), "server");
        // A second certificate that the server does not present. Given to the client as its CA
        // file, it makes the server's certificate fail the check.
        stranger_ = plat::test::MakeCertificate(certs_->Path(), "stranger");
    }
    static void TearDownTestSuite() {
        delete certs_;
        certs_ = nullptr;
    }

    void SetUp() override {
        // A failing ASSERT here keeps the test body from running. TearDown still runs, and
        // resetting the null server_ and harness_ does no harm.
        ASSERT_FALSE(cert_.certFile.empty()) << "openssl could not make a test certificate";
        server_ = std::make_unique<plat::test::LocalHttpsServer>(cert_);
        auto& s = server_->Server();
        // The handler reads body_ when a request arrives, on a server thread, so a test must set
        // body_ before Launch and leave it alone while a request is in flight.
        s.Get("/pomelia_globalsettings.txt", [this](const httplib::Request&, httplib::Response& res) {
            ++requests_;
            res.set_content(body_, "text/plain");
        });
        s.Get("/500", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            // The error carries a line that would parse. If the status were ignored, the value
            // would become 1 and not stay at the stored 120.
            res.set_content("SecondsBetweenAds 1\n", "text/plain");
        });
        s.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Waits up to 500 x 10 ms = 5 s, well past the client's timeout, but gives up within
            // about 10 ms once leaving_ is set.
            for (int i = 0; i < 500 && !leaving_; ++i) std::this_thread::sleep_for(10ms);
            res.set_content("SecondsBetweenAds 1\n", "text/plain");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // Grows by 20 bytes at a time until it passes the limit, so the body is at most 20
            // bytes too long. Its lines are valid, which leaves the size as the sole reason to
            // refuse it.
            std::string text;
            while (text.size() <= plat::kSettingsBodyLimit) text += "SecondsBetweenAds 1\n";
            res.set_content(text, "text/plain");
        });
        server_->Start();
        ResetStatics();
    }
    void TearDown() override {
        // Set first, so that a /slow handler still waiting can end before the server is taken
        // down. The harness, which holds the client side, goes before the server.
        leaving_ = true;
        harness_.reset();
        server_.reset();
        ResetStatics();
    }

    static void ResetStatics() {
        GameRemoteSettings::SettingsLoaded = false;
        GameRemoteSettings::SecondsBetweenAds = GameRemoteSettings::kDefaultSecondsBetweenAds;
        GameRemoteSettings::AllwaysMaximumAimRange = false;
    }

    // A launch: services pointed at `path` of the local server, the settings component made, and a few
    // frames (each waits for the request in flight).
    void Launch(const std::string& path, const std::string& caFile = "") {
        // An existing harness is kept, so values stored or scenes registered before the launch are
        // still there when the component starts.
        if (!harness_) harness_ = std::make_unique<eng::test::EngineHarness>();
        plat::PlatformConfig config;
        config.remoteSettingsUrl = server_->Url(path);
        // An empty caFile selects the server's own certificate, with which the connection
        // succeeds.
        config.caFile = caFile.empty() ? cert_.certFile : caFile;
        // Room for the TLS handshake on a loaded machine (0.5 s was missed under the sanitizers), well
        // under the 5 s the slow handler takes.
        config.httpTimeoutSeconds = 2.0;
        plat::PlatformServicesOptions options;
        options.waitForNetwork = true;
        options.desktopNotifications = false;
        plat::InstallPlatformServices(harness_->engine(), config, options);
        GameRemoteSettings::Ensure(harness_->engine());
        harness_->Frames(3);
    }
    void Relaunch(const std::string& path) {
        harness_->Restart();
        Launch(path);
    }

    // Values as a previous good download left them.
    void StoreEarlierDownload() {
        if (!harness_) harness_ = std::make_unique<eng::test::EngineHarness>();
        // 120 and 1 differ from what the failing handlers serve, and 1 also differs from the false
        // set by ResetStatics, so finding them in force shows that they came from the store.
        store().SetInt(kSecondsKey, 120);
        store().SetInt(kAimKey, 1);
        store().Save();
    }
    void ExpectEarlierDownloadInForce() {
        EXPECT_FALSE(GameRemoteSettings::SettingsLoaded);
        EXPECT_EQ(GameRemoteSettings::SecondsBetweenAds, 120);
        EXPECT_TRUE(GameRemoteSettings::AllwaysMaximumAimRange);
        EXPECT_EQ(store().GetInt(kSecondsKey), 120);
        EXPECT_EQ(store().GetInt(kAimKey), 1);
    }

    // Looked up on each call, because the harness may have been restarted or replaced since the
    // last one. harness_ must already exist.
    eng::Store& store() { return harness_->engine().store(); }

    static inline eng::test::TempDir* certs_ = nullptr;
    static inline plat::test::TestCertificate cert_;
    static inline plat::test::TestCertificate stranger_;
    std::unique_ptr<plat::test::LocalHttpsServer> server_;
    std::unique_ptr<eng::test::EngineHarness> harness_;
    std::string body_;
    // Atomic, because the handlers use this and leaving_ on server threads while the test thread
    // reads or sets them.
    std::atomic<int> requests_{0};
    std::atomic<bool> leaving_{false};
};

TEST_F(GameRemoteSettingsTest, ADownloadIsAppliedAndStoredAndRestoredAtTheNextLaunch) {
    body_ = "SecondsBetweenAds 60\r\nAllwaysMaximumAimRange True\r\n";
    Launch("/pomelia_globalsettings.txt");
    EXPECT_TRUE(GameRemoteSettings::SettingsLoaded);
    EXPECT_EQ(GameRemoteSettings::SecondsBetweenAds, 60);
    EXPECT_TRUE(GameRemoteSettings::AllwaysMaximumAimRange);
    EXPECT_EQ(store().GetInt(kSecondsKey), 60);
    EXPECT_EQ(store().GetInt(kAimKey), 1);

    // The next launch has no network: the stored copy is in force, nothing loaded.
    Relaunch("/500");
    EXPECT_FALSE(GameRemoteSettings::SettingsLoaded);
    EXPECT_EQ(GameRemoteSettings::SecondsBetweenAds, 60);
    EXPECT_TRUE(GameRemoteSettings::AllwaysMaximumAimRange);
}

TEST_F(GameRemoteSettingsTest, OneDownloadPerLaunchKeptAcrossSceneLoads) {
    body_ = "SecondsBetweenAds 90\n";
    // Made here and not left to Launch, because the scene has to be registered before the loads
    // below.
    harness_ = std::make_unique<eng::test::EngineHarness>();
    harness_->engine().RegisterScene("empty", [](eng::Engine&, eng::Scene&) {});
    Launch("/pomelia_globalsettings.txt");
    GameRemoteSettings* first = GameRemoteSettings::Instance.Get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(harness_->engine().LoadScene("empty"));
    ASSERT_TRUE(harness_->engine().LoadScene("empty"));
    harness_->Frames(3);
    EXPECT_EQ(&GameRemoteSettings::Ensure(harness_->engine()), first) << "the same component after the loads";
    // These frames give a second request the chance to start, so the count of 1 covers both loads
    // and the repeated Ensure.
    harness_->Frames(3);
    EXPECT_EQ(requests_, 1);
    EXPECT_EQ(GameRemoteSettings::SecondsBetweenAds, 90);
}

TEST_F(GameRemoteSettingsTest, AValueAbsentFromTheFileKeepsTheStoredOne) {
    StoreEarlierDownload();
    // The text has no final line break, so the last line must be read without one.
    body_ = "SecondsBetweenAds 60";
    Launch("/pomelia_globalsettings.txt");
    EXPECT_TRUE(GameRemoteSettings::SettingsLoaded);
    EXPECT_EQ(GameRemoteSettings::SecondsBetweenAds, 60);
    EXPECT_TRUE(GameRemoteSettings::AllwaysMaximumAimRange) << "the aim setting as restored";
    EXPECT_EQ(store().GetInt(kAimKey), 1);
}

TEST_F(GameRemoteSettingsTest, ABadValueGivesZeroForTheRunAndStoresNothing) {
    StoreEarlierDownload();
    // With the key removed, "=60" is no number and "yes" is no bool. Both settings fall to zero
    // and false for this run, while the store keeps 120 and 1.
    body_ = "SecondsBetweenAds=60\nAllwaysMaximumAimRange yes\n";
    Launch("/pomelia_globalsettings.txt");
    EXPECT_TRUE(GameRemoteSettings::SettingsLoaded) << "the file itself arrived";
    EXPECT_EQ(GameRemoteSettings::SecondsBetweenAds, 0);
    EXPECT_FALSE(GameRemoteSettings::AllwaysMaximumAimRange);
    EXPECT_EQ(store().GetInt(kSecondsKey), 120) << "the stored copy is left as it was";
    EXPECT_EQ(store().GetInt(kAimKey), 1);
    EXPECT_TRUE(harness_->log().Contains("SecondsBetweenAds does not parse"));

    // The next launch restores the last good values, not the run's zero.
    Relaunch("/500");
    // The static value was 0 before the relaunch, so 120 can have come only from the store.
    EXPECT_EQ(GameRemoteSettings::SecondsBetweenAds, 120);
    EXPECT_TRUE(GameRemoteSettings::AllwaysMaximumAimRange);
}

TEST_F(GameRemoteSettingsTest, CrLfAndLfAloneAreReadTheSame) {
    for (const char* text : {"SecondsBetweenAds 45\r\n\r\nAllwaysMaximumAimRange true\r\n",
                             "SecondsBetweenAds 45\n\nAllwaysMaximumAimRange true\n"}) {
        // Dropping the static values and the harness keeps the second text from passing on what
        // the first one left behind.
        ResetStatics();
        harness_.reset();
        body_ = text;
        Launch("/pomelia_globalsettings.txt");
        EXPECT_EQ(GameRemoteSettings::SecondsBetweenAds, 45) << text;
        EXPECT_TRUE(GameRemoteSettings::AllwaysMaximumAimRange) << text;
        EXPECT_EQ(store().GetInt(kSecondsKey), 45);
        EXPECT_EQ(store().GetInt(kAimKey), 1);
    }
}

struct FailedCase {
    const char* name;
    const char* path;
    bool strangerCertificate;
};

// Test lists show the case's name, not its bytes.
void PrintTo(const FailedCase& c, std::ostream* os) {
    *os << c.name;
}

// The base is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class GameRemoteSettingsFailure : public GameRemoteSettingsTest,
                                  public ::testing::WithParamInterface<FailedCase> {};

TEST_P(GameRemoteSettingsFailure, ChangesNothingStoredAndLeavesTheSettingsNotLoaded) {
    const FailedCase& c = GetParam();
    // Served in the certificate case alone. Both values differ from the stored ones, so a body
    // accepted in spite of the certificate would show.
    body_ = "SecondsBetweenAds 1\nAllwaysMaximumAimRange false\n";
    StoreEarlierDownload();
    Launch(c.path, c.strangerCertificate ? stranger_.certFile : "");
    ExpectEarlierDownloadInForce();
    EXPECT_TRUE(harness_->log().Contains("the stored settings stay in force", eng::LogLevel::Warning));
}

INSTANTIATE_TEST_SUITE_P(
    Downloads, GameRemoteSettingsFailure,
    ::testing::Values(FailedCase{"ServerError", "/500", false}, FailedCase{"TimeOut", "/slow", false},
                      FailedCase{"BodyOverTheLimit", "/big", false}, FailedCase{"EmptyBody", "/empty", false},
                      FailedCase{"UntrustedCertificate", "/pomelia_globalsettings.txt", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
