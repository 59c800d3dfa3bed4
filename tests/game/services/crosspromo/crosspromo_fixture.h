#pragma once
// Cross-promotion against the local HTTPS test server (a certificate made for the test): the server
// holds a catalogue at "/games.json" and icons under "/icons/"; a launch installs the platform services
// pointed at it, the analytics object, the module and the map's widget and confirmation window, and
// runs frames (each waits for the requests in flight).

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "platform/platform_services.h"
#include "platform/test_tls.h"
#include "scenes/crosspromo_widgets.h"
#include "services/analytics/analytics_main.h"
#include "services/analytics/analytics_object.h"
#include "services/crosspromo/cp_application.h"
#include "services/crosspromo/cp_confirmation_window.h"
#include "services/crosspromo/cp_widget.h"
#include "support/engine_fixture.h"

namespace crosspromo_test {

// A small SVG picture the client decodes as an icon.
inline std::string IconSvg(const char* colour) {
    return std::string(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><rect width="16" height="16" fill=")") +
           colour + R"("/></svg>)";
}

// A catalogue listing this application and the games A, B and C (and NoBundle, without a bundle), with
// this application advertising `advertised` (JSON array text) and `selfExtra` fields added to its entry.
inline std::string Catalogue(const std::string& advertised, const std::string& selfExtra = "") {
    return R"({"Games": [
        {"Name": "Pomelia", "PlayStoreBundle": "org.pomelia.game", "AdvertisedGamesAndroid": )" +
           advertised + selfExtra + R"(},
        {"Name": "A", "PlayStoreBundle": "com.maker.a", "IconName": "a.svg", "Description": "All about A"},
        {"Name": "B", "PlayStoreBundle": "com.maker.b", "IconName": "b.svg"},
        {"Name": "C", "PlayStoreBundle": "com.maker.c", "IconName": "c.svg", "Description": "See C"},
        {"Name": "NoBundle", "IconName": "a.svg"},
        {"Name": "Broken", "PlayStoreBundle": "com.maker.broken", "IconName": "missing.svg"}]})";
}

class CrossPromoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        certs_ = new eng::test::TempDir();
        cert_ = plat::test::MakeCertificate(certs_->Path(), "server");
    }
    static void TearDownTestSuite() {
        delete certs_;
        certs_ = nullptr;
    }

    void SetUp() override {
        ASSERT_FALSE(cert_.certFile.empty()) << "openssl could not make a test certificate";
        server_ = std::make_unique<plat::test::LocalHttpsServer>(cert_);
        auto& s = server_->Server();
        s.Get("/games.json", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            ++requests_["/games.json"];
            res.set_content(catalogue_, "application/json");
        });
        s.Get("/500", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("{}", "application/json");
        });
        s.Get(R"(/icons/(\w+)\.svg)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            ++requests_[req.path];
            const std::string name = req.matches[1];
            if (name == "a")
                res.set_content(IconSvg("#ff0000"), "image/svg+xml");
            else if (name == "b")
                res.set_content(IconSvg("#00ff00"), "image/svg+xml");
            else if (name == "c")
                res.set_content(IconSvg("#0000ff"), "image/svg+xml");
            else
                res.status = 404;
        });
        server_->Start();
    }
    void TearDown() override {
        harness_.reset();
        server_.reset();
    }

    // A launch with the catalogue at `path` of the local server: services, analytics, the module, and the
    // map's widget and window; then a few frames. On the engine a test has made ready, else a fresh one.
    void Launch(const std::string& path = "/games.json", bool withWidget = true) {
        if (!harness_) harness_ = std::make_unique<eng::test::EngineHarness>();
        plat::PlatformConfig config;
        config.catalogueUrl = server_->Url(path);
        config.iconsUrl = server_->Url("/icons/");
        config.caFile = cert_.certFile;
        config.httpTimeoutSeconds = 2;
        LaunchWith(config, withWidget);
    }
    void LaunchWith(const plat::PlatformConfig& config, bool withWidget = true) {
        if (!harness_) harness_ = std::make_unique<eng::test::EngineHarness>();
        plat::PlatformServicesOptions options;
        options.waitForNetwork = true;
        options.desktopNotifications = false;
        options.openLinks = false;
        plat::InstallPlatformServices(engine(), config, options);
        analytics::EnsureAnalytics(engine());
        CrossPromotion::CPApplication::Ensure(engine());
        if (withWidget) {
            eng::CreateCanvas(engine(), "CanvasMap", 20);
            crosspromo_widgets::BuildCrossPromotion(engine(), "CanvasMap");
        }
        harness_->Frames(4);
    }

    eng::Engine& engine() { return harness_->engine(); }
    eng::LogCapture& log() { return harness_->log(); }
    CrossPromotion::CPApplication& App() { return *CrossPromotion::CPApplication::Live(); }
    CrossPromotion::CPModel& Model() { return *App().Model(); }
    CrossPromotion::CPWidget* Widget() { return App().View()->widget.Get(); }
    CrossPromotion::CPConfirmationWindow* Window() { return App().View()->confirmationWindow.Get(); }

    // The name of the game the widget shows, or "" when it is hidden.
    std::string Shown() {
        CrossPromotion::CPWidget* w = Widget();
        if (!w || !w->widget || !w->widget->ActiveInHierarchy()) return "";
        return Model().currentGame ? Model().currentGame->Name : "?";
    }
    // Asks the widget for its next game and runs the frames the queue needs.
    void Refresh() {
        Widget()->CallRefresh();
        harness_->Frames(3);
    }
    void TapWidget() {
        Widget()->button->Click();
        harness_->Frames(2);
    }
    void Press(eng::Ref<eng::Button> button) {
        button->Click();
        harness_->Frames(3);
    }
    // The values of this run's "CrossPromotion" analytics events, as "key=value".
    std::vector<std::string> CrossPromoEvents() {
        std::vector<std::string> out;
        for (const auto& e : AnalyticsMain::Instance.Get()->Sent())
            if (e.name == "CrossPromotion")
                for (const auto& [key, value] : e.params)
                    out.push_back(key + "=" + std::get<std::string>(value));
        return out;
    }
    int Requests(const std::string& path) {
        std::lock_guard lock(mutex_);
        return requests_[path];
    }
    const std::vector<std::string>& Opened() { return plat::PlatformServices::Of(engine())->OpenedLinks(); }

    static inline eng::test::TempDir* certs_ = nullptr;
    static inline plat::test::TestCertificate cert_;
    std::unique_ptr<plat::test::LocalHttpsServer> server_;
    std::unique_ptr<eng::test::EngineHarness> harness_;
    std::mutex mutex_;
    std::string catalogue_;
    std::map<std::string, int> requests_;
};

}  // namespace crosspromo_test
