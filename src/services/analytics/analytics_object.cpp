/*
 * Builds the run's analytics object, adding AnalyticsMain first so that the other two components
 * can be linked to it.
 */
#include "services/analytics/analytics_object.h"

#include "engine/core/engine.h"
#include "services/analytics/analytics_event_listener.h"
#include "services/analytics/analytics_main.h"
#include "services/analytics/analytics_retention.h"

namespace analytics {

eng::Object* EnsureAnalytics(eng::Engine& engine) {
    // The live instance is the sign that the object exists; once it has been destroyed, a new call
    // builds another.
    if (AnalyticsMain* live = AnalyticsMain::Instance.Get()) return &live->object();
    eng::Object* o = engine.CreateObject("Analytics");
    engine.KeepAcrossLoads(o);
    auto* main = o->Add<AnalyticsMain>();
    o->Add<AnalyticsEventListener>()->main = main;
    o->Add<AnalyticsRetention>()->main = main;
    return o;
}

}  // namespace analytics
