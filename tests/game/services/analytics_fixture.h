#pragma once
// A test engine with the platform services (analytics written to the temporary data folder) and the
// game's analytics object, which can be restarted on another calendar day.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/platform_services.h"
#include "services/analytics/analytics_main.h"
#include "services/analytics/analytics_object.h"
#include "support/engine_fixture.h"

namespace analytics_test {

class AnalyticsTest : public eng::test::EngineTest {
protected:
    // Installs the services and the analytics object on the current engine.
    AnalyticsMain& Start() {
        plat::PlatformServicesOptions o;
        o.waitForNetwork = true;
        o.desktopNotifications = false;
        plat::InstallPlatformServices(engine(), plat::PlatformConfig{}, o);
        analytics::EnsureAnalytics(engine());
        Frames(1);  // components start
        return *AnalyticsMain::Instance.Get();
    }
    // A new run on the same data folder whose local clock reads `now`.
    AnalyticsMain& Relaunch(eng::DateTime now) {
        Restart();
        engine().clock().SetNow(now);
        return Start();
    }
    // The events of this run called `name`.
    static std::vector<AnalyticsMain::SentEvent> Named(const std::string& name) {
        std::vector<AnalyticsMain::SentEvent> out;
        for (const auto& e : AnalyticsMain::Instance.Get()->Sent())
            if (e.name == name) out.push_back(e);
        return out;
    }
    // Every line of analytics.jsonl, parsed.
    std::vector<nlohmann::json> FileEvents() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(DataDir() + "/" + plat::kAnalyticsFile);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

}  // namespace analytics_test
