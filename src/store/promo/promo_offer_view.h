#pragma once
// PromoOfferView: a view of the promotional offer, either the shop's sliding promotion window
// (isWindow) or a badge with the time left (the map's offer button). While it refreshes (first after
// 0.1 s, then every second, on real time so a paused game does not stop it) its label shows the time
// left; once the offer is over a view that may be disabled hides, and a window's label reads "Now".
// The end of the offer is noticed within the frame it happens, not only at the next refresh. As the
// shop's promotion window it rests hidden at originalPosition until the shop slides it in.

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "store/shop/shop_promo_window.h"

namespace eng {
class Text;
}

class PromoOfferView : public eng::Component, public ShopPromoWindow {
public:
    static constexpr float kFirstRefresh = 0.1f;
    static constexpr float kRefreshPeriod = 1.0f;
    static constexpr const char* kOverText = "Now";

    eng::Ref<eng::Text> ExpirationTimeLabel;
    // The sliding window of the shop (true) or a badge (false).
    bool isWindow = true;
    bool shortExpirationLabel = false;
    // Hides the view once the offer is over.
    bool canBeDisabled = false;
    // Where the window rests when hidden; where a badge was when it was shown.
    eng::Vec2 originalPosition{};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Opens the shop on its promotion window.
    void OpenPromoWindow();
    // Shows the view, starts refreshing and slides it to (0, 0) in 1 s (in-out back, real time).
    void ShowWindow() override;
    // A window only: slides back to originalPosition in 0.5 s (in-out back, real time) and hides there.
    void HideWindow() override;
    bool WindowShown() const override { return shown_; }
    // The label while the offer runs, the end state once it is over (refreshing stops then).
    void RefreshView();
    bool Refreshing() const { return refreshing_.Running(); }

private:
    eng::Routine RefreshRoutine();
    void StartRefreshing();
    eng::RoutineHandle refreshing_;
    bool sawOffer_ = false;
    bool shown_ = false;
};
