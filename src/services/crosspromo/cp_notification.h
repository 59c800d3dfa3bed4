#pragma once
// The names of the cross-promotion module's notifications (CPNotification), posted through
// BaseApplication::Notify and handled by CPController. The spelling is the module's own and is kept.

namespace CrossPromotion {

struct CPNotification {
    static constexpr const char* AdvertiseLoaded = "crosspromition.advertise.loaded";
    static constexpr const char* AdvertiseWindowShowed = "crosspromition.advertise.window_showed";
    static constexpr const char* AdvertiseWindowCanceled = "crosspromition.advertise.window_canceled";
    static constexpr const char* AdvertiseWindowConfirmed = "crosspromition.advertise.window_confirmed";
    // Declared for the store page's own flow; nothing posts it.
    static constexpr const char* AdvertiseGoToStore = "crosspromition.advertise.go_to_store";
    static constexpr const char* AdvertiseWidgetClicked = "crosspromition.advertise.widget_clicked";
    static constexpr const char* AdvertiseWidgetRefreshRequest =
        "crosspromition.advertise.widget_refresh_request";
    static constexpr const char* AdvertiseWidgetImpression = "crosspromition.advertise.widget_impression";
    // Posted by the kit when an application starts; the controller has nothing to do for it.
    static constexpr const char* SceneStart = "scene.start";
};

}  // namespace CrossPromotion
