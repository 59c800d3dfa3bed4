/*
 * Reports the steps of the cross-promotion as one event with a single key and value. Every method
 * goes through the local Send, which looks up the live AnalyticsMain on each call.
 */
#include "services/crosspromo/cp_analytics.h"

#include <string>

#include "services/analytics/analytics_main.h"

namespace CrossPromotion {
namespace {

void Send(const char* key, const char* value) {
    if (AnalyticsMain* main = AnalyticsMain::Instance.Get())
        main->Send(CPAnalytics::kEvent, {{key, std::string(value)}});
}

}  // namespace

void CPAnalytics::DirectGoToStore() {
    Send("widget", "store opened");
}
void CPAnalytics::WidgetClicked() {
    // Sent under "window", so it is grouped with the window's steps and not with the widget's
    // impressions.
    Send("window", "callFromWidget");
}
void CPAnalytics::WindowShowed() {
    Send("window", "showed");
}
void CPAnalytics::WindowConfirmed() {
    Send("window", "confirmed");
}
void CPAnalytics::WindowCanceled() {
    Send("window", "canceled");
}
void CPAnalytics::WidgetImpression() {
    Send("widget", "impression");
}

}  // namespace CrossPromotion
