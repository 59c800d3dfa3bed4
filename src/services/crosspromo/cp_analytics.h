#pragma once
// CPAnalytics: the cross-promotion's analytics event "CrossPromotion" with one parameter telling what
// happened ("widget" = "impression" or "store opened"; "window" = "callFromWidget", "showed", "confirmed"
// or "canceled"), sent through the run's AnalyticsMain. Without one (a bare engine) nothing is sent.

namespace CrossPromotion {

struct CPAnalytics {
    static constexpr const char* kEvent = "CrossPromotion";

    static void DirectGoToStore();
    static void WidgetClicked();
    static void WindowShowed();
    static void WindowConfirmed();
    static void WindowCanceled();
    static void WidgetImpression();
};

}  // namespace CrossPromotion
