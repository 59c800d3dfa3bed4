/*
 * Shows the model's current game as a tappable icon and periodically asks for another. OnEnable
 * registers the widget, draws what is ready and starts a repeating timer; Show can run again
 * whenever a new game is loaded. The widget does not choose games itself: it reads currentGame and
 * reports taps, impressions and refresh requests as notifications.
 */
#include "services/crosspromo/cp_widget.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "services/crosspromo/cp_application.h"
#include "services/crosspromo/cp_game_json.h"
#include "services/crosspromo/cp_notification.h"

namespace CrossPromotion {

void CPWidget::OnEnable() {
    CPApplication* a = app();
    CPView* view = a ? a->View() : nullptr;
    CPModel* model = a ? a->Model() : nullptr;
    if (!view || !model || !widget || !image || !button) {
        Hide();
        return;
    }
    view->widget = this;
    image->object().SetActive(false);
    if (advertisngLabel) advertisngLabel->SetActive(false);
    Show();
    float rate = model->WidgetRefreshRate;
    // NaN fails both comparisons, hence the isfinite test. A rate out of range becomes 180, not
    // the nearest limit.
    if (!std::isfinite(rate) || rate < kMinWidgetRefreshRate || rate > kMaxWidgetRefreshRate) rate = 180;
    Invoke([this] { CallRefresh(); }, rate, rate);
}

void CPWidget::OnDisable() {
    // The timer's callback holds a plain `this`, so it has to stop when the widget is disabled.
    CancelInvoke();
}

void CPWidget::Show() {
    CPApplication* a = app();
    CPModel* model = a ? a->Model() : nullptr;
    GamePtr game = model ? model->currentGame : nullptr;
    if (!game || !game->IconAsSprite || !widget || !image || !button) {
        Hide();
        return;
    }
    image->picture = game->IconAsSprite->texture;
    image->object().SetActive(true);
    if (advertisngLabel) advertisngLabel->SetActive(true);
    // Show runs repeatedly; without this, a tap after two calls would post two clicks.
    button->onClick.Clear();
    const eng::Ref<CPWidget> self(this);
    // The listener keeps the game it was made for, so a tap reports the icon on screen even if
    // currentGame has changed; the weak reference covers a widget that is gone.
    button->AddListener([self, game] {
        if (CPWidget* w = self.Get()) w->Notify(CPNotification::AdvertiseWidgetClicked, nullptr, {game});
    });
    widget->SetActive(true);
    Notify(CPNotification::AdvertiseWidgetImpression);
}

void CPWidget::Hide() {
    // Hides only the shown part and leaves the refresh timer running, so a later game can still
    // appear.
    if (eng::Object* w = widget.Get()) w->SetActive(false);
}

void CPWidget::CallRefresh() {
    Notify(CPNotification::AdvertiseWidgetRefreshRequest);
}

}  // namespace CrossPromotion
