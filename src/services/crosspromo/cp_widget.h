#pragma once
// CPWidget: the icon of one other game on a scene (the map), marked as an advertisement. It shows the
// model's current game when that has an icon (posting an impression) and hides otherwise; a tap posts
// "crosspromition.advertise.widget_clicked" with the game; every WidgetRefreshRate seconds of game time
// it asks for the next game. The component sits on a holder that stays active; `widget` is the shown
// part under it.

#include "engine/core/handle.h"
#include "services/crosspromo/cp_kit.h"

namespace eng {
class Button;
class Object;
class RawImage;
}  // namespace eng

namespace CrossPromotion {

class CPApplication;

class CPWidget : public ViewOf<CPApplication> {
public:
    eng::Ref<eng::Object> widget;  // the frame with the icon, the label and the button
    eng::Ref<eng::RawImage> image;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Object> advertisngLabel;

    // Registers with the view, hides the icon and label, shows the current game and starts the refresh.
    void OnEnable() override;
    // Stops the refresh.
    void OnDisable() override;

    void Show();
    void Hide();
    // Asks for the next game ("crosspromition.advertise.widget_refresh_request").
    void CallRefresh();
    void AdvertisingLoaded() { Show(); }
};

}  // namespace CrossPromotion
