#pragma once
// AnalyticsMain: builds the game's analytics events and hands them to the platform's analytics service
// (the JSON-lines writer of PlatformServices). One live instance (Instance), on the "Analytics" object
// kept across scene loads together with AnalyticsEventListener and AnalyticsRetention.
//
// Events: "Gameflow" on every scene load (with "uniqueScene" the first time a scene name is ever
// loaded on this device), the hundred-level bucket event of a won level, "Languages" with the player's
// market group when the component is enabled, and "Retention" with the day bucket. Nothing is retried
// or queued here: delivery is the service's business. Main thread.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "platform/analytics/analytics_writer.h"

namespace eng {
class Engine;
}

class AnalyticsMain : public eng::Component {
public:
    // One event the service accepted this run.
    struct SentEvent {
        std::string name;
        plat::AnalyticsParams params;
    };

    static eng::Ref<AnalyticsMain> Instance;
    // Store key prefix of the scenes whose first load has been reported, e.g. "a_SceneUniquemap".
    static constexpr const char* kSceneUniqueKey = "a_SceneUnique";

    // The system language's name as the platform spells it ("English"); the device's by default.
    std::function<std::string()> systemLanguage;

    void Awake() override;
    // Reports the language group.
    void OnEnable() override;
    void OnDestroy() override;

    // "Gameflow" with "scene" = name, and "uniqueScene" = name on the scene's first load ever.
    void SceneLoaded(const std::string& name);
    // The hundred-level bucket event with ten-level bucket → the level as four digits; nothing outside
    // 1–500.
    void LevelCompleted(int level);
    // "Retention" with the day bucket → day.
    void ReportDayRetention(int day);
    // "Languages" with the group → the language's name; nothing for a language outside the groups.
    void AnalyzeUserLanguage();

    // True when min ≤ val ≤ max.
    static bool IsValueBetween(int val, int min, int max) { return min <= val && val <= max; }

    // A custom event of another feature (the rate prompt's "Rate"), sent and listed like the others.
    void CustomEvent(const std::string& name, plat::AnalyticsParams params) { Send(name, std::move(params)); }
    // The events written this run, oldest first.
    const std::vector<SentEvent>& Sent() const { return sent_; }

    // Hands one event to the service and remembers it when written; other modules' custom events (the
    // cross-promotion's) go through here too.
    void Send(const std::string& name, plat::AnalyticsParams params);

private:
    std::vector<SentEvent> sent_;
};
