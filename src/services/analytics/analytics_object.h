#pragma once
// The analytics object of a run: "Analytics", kept across scene loads, holding AnalyticsMain,
// AnalyticsEventListener and AnalyticsRetention.

namespace eng {
class Engine;
class Object;
}  // namespace eng

namespace analytics {

// Makes the object once (a second call returns the first) and keeps it across loads. Call after the
// platform services are installed and before the first scene loads, so that load is reported too.
eng::Object* EnsureAnalytics(eng::Engine& engine);

}  // namespace analytics
