#pragma once
// Rate: the window on the map asking the player to rate the game in the store. It is offered at most
// once per run, only after the game has run for minimumTimeFromStart seconds, at most maxShowCount times
// in all and never again once the player has accepted. An offer is queued with the bonus windows (one
// opens per return to the map) and counted when queued. Accepting opens this application's store page
// through the device. Each step is reported as the analytics event "Rate". Main thread only.
//
// Stored keys: "rate_ShowCount" (offers so far) and "rate_Rated" (present once the player accepted).

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Object;
}

class Rate : public eng::Component {
public:
    static constexpr const char* kShowCountKey = "rate_ShowCount";
    static constexpr const char* kRatedKey = "rate_Rated";
    static constexpr const char* kEventName = "Rate";
    static constexpr const char* kEventKey = "rateWindow";

    // The rating window (hidden until the bonus windows open it).
    eng::Ref<eng::Object> rateWindow;
    // This application's identifier, taken when the component is created.
    std::string androidPackage;
    // Game seconds since start-up before the window may be offered.
    float minimumTimeFromStart = 300.0f;
    // Offers in all.
    int maxShowCount = 6;
    // The window was offered in this run.
    static bool showedAtThisRun;

    // Opens a store link through the device (replaced by tests); returns whether it was opened.
    static std::function<bool(const std::string&)> openStorePage;

    // True when the run is old enough, nothing was offered this run, fewer than maxShowCount offers were
    // made and the player has not accepted.
    bool CanShow() const;
    // Records an offer: the "showRate" event, showedAtThisRun, one more stored offer.
    void ShowRate();
    void ShowAndroid();
    // The window's buttons.
    void OnRateButton();
    void OnCancelRateButton();
    // Sends "Rate" with "rateWindow" = `data`.
    void Analyze(const std::string& data);
    // The store page of this application: the market deep link with androidPackage.
    std::string StoreLink() const;

    void Awake() override;
    void OnEnable() override;

private:
    void HideWindow();
};
