#include "services/crosspromo/cp_confirmation_window.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "services/crosspromo/cp_application.h"
#include "services/crosspromo/cp_notification.h"

namespace CrossPromotion {

GamePtr CPConfirmationWindow::CurrentGame() const {
    CPApplication* a = app();
    CPModel* model = a ? a->Model() : nullptr;
    return model ? model->currentGame : nullptr;
}

void CPConfirmationWindow::OnEnable() {
    if (CPApplication* a = app())
        if (CPView* view = a->View()) view->confirmationWindow = this;
    if (!started_) Hide();
}

void CPConfirmationWindow::Start() {
    started_ = true;
}

bool CPConfirmationWindow::Showing() const {
    const eng::Object* w = window.Get();
    return w && w->ActiveInHierarchy();
}

void CPConfirmationWindow::Show(GamePtr game) {
    if (!game) game = CurrentGame();
    if (!game || !window) return;
    Setup(game);
    const bool opening = !window->ActiveSelf();
    window->SetActive(true);
    if (opening) Notify(CPNotification::AdvertiseWindowShowed);
}

void CPConfirmationWindow::Setup(GamePtr game) {
    if (!game) game = CurrentGame();
    if (!game) return;
    if (title) title->text = game->Name;
    if (icon) {
        icon->picture = game->IconAsSprite ? game->IconAsSprite->texture : nullptr;
        icon->object().SetActive(icon->picture != nullptr);
    }
    if (advertisingLabel) advertisingLabel->SetActive(true);
    if (description) {
        description->text = game->Description;
        description->object().SetActive(!game->Description.empty());
    }
    if (okButtonLabel) okButtonLabel->text = "OK";
    if (cancelButtonLabel) cancelButtonLabel->text = "Cancel";
    const eng::Ref<CPConfirmationWindow> self(this);
    if (okButton) {
        okButton->onClick.Clear();
        okButton->AddListener([self] {
            if (CPConfirmationWindow* w = self.Get()) w->Confirm();
        });
    }
    if (cancelButton) {
        cancelButton->onClick.Clear();
        cancelButton->AddListener([self] {
            if (CPConfirmationWindow* w = self.Get()) w->Cancel();
        });
    }
}

void CPConfirmationWindow::Confirm() {
    if (!Showing()) return;
    Notify(CPNotification::AdvertiseWindowConfirmed);
    Hide();
}

void CPConfirmationWindow::Cancel() {
    if (!Showing()) return;
    Notify(CPNotification::AdvertiseWindowCanceled);
    Hide();
}

void CPConfirmationWindow::Hide() {
    if (eng::Object* w = window.Get()) w->SetActive(false);
}

}  // namespace CrossPromotion
