#include "services/crosspromo/cp_controller.h"

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "platform/platform_services.h"
#include "services/crosspromo/cp_analytics.h"
#include "services/crosspromo/cp_application.h"
#include "services/crosspromo/cp_confirmation_window.h"
#include "services/crosspromo/cp_notification.h"
#include "services/crosspromo/cp_widget.h"

namespace CrossPromotion {
namespace {

// The game a notification carries as its first element, when it carries one.
GamePtr GameIn(const NotificationData& data) {
    if (data.empty()) return nullptr;
    if (const GamePtr* g = std::any_cast<GamePtr>(&data.front())) return *g;
    return nullptr;
}

}  // namespace

GamePtr CPController::CurrentGame() const {
    CPApplication* a = app();
    CPModel* model = a ? a->Model() : nullptr;
    return model ? model->currentGame : nullptr;
}

void CPController::OnNotification(const std::string& event, eng::Object*, const NotificationData& data) {
    using N = CPNotification;
    CPApplication* a = app();
    CPView* view = a ? a->View() : nullptr;
    CPModel* model = a ? a->Model() : nullptr;
    if (event == N::AdvertiseWidgetRefreshRequest) {
        PrepareNextAdvertisement();
    } else if (event == N::AdvertiseLoaded) {
        // No widget in this scene: nothing to show, and nothing is wrong.
        if (CPWidget* widget = view ? view->widget.Get() : nullptr) widget->Show();
    } else if (event == N::AdvertiseWidgetImpression) {
        CPAnalytics::WidgetImpression();
    } else if (event == N::AdvertiseWidgetClicked) {
        GamePtr game = GameIn(data);
        if (!game) game = CurrentGame();
        if (model && model->ShowDirectlyFromWidget) {
            CPAnalytics::DirectGoToStore();
            OpenUrl(game);
            PrepareNextAdvertisement();
        } else {
            CPAnalytics::WidgetClicked();
            if (CPConfirmationWindow* window = view ? view->confirmationWindow.Get() : nullptr)
                window->Show(game);
        }
    } else if (event == N::AdvertiseWindowShowed) {
        CPAnalytics::WindowShowed();
    } else if (event == N::AdvertiseWindowConfirmed) {
        CPAnalytics::WindowConfirmed();
        OpenUrl(CurrentGame());
        PrepareNextAdvertisement();
    } else if (event == N::AdvertiseWindowCanceled) {
        CPAnalytics::WindowCanceled();
        PrepareNextAdvertisement();
    } else if (event == N::SceneStart) {
        // Nothing to do when an application starts.
    } else {
        eng::Log::Error("Unhandled event: {}", event);
    }
}

void CPController::OpenUrl(GamePtr game) {
    if (!game) game = CurrentGame();
    if (!game) return;
    const std::string url = game->GetDownloadUrl();
    if (url.empty()) {
        eng::Log::Error("CrossPromotion: \"{}\" has no store package identifier; no store page opened",
                        game->Name);
        return;
    }
    if (plat::PlatformServices* services = plat::PlatformServices::Of(engine())) services->OpenLink(url);
}

void CPController::PrepareNextAdvertisement() {
    const eng::Ref<CPController> self(this);
    queue.push_back([self] {
        CPController* c = self.Get();
        CPApplication* a = c ? c->app() : nullptr;
        if (CPModel* model = a ? a->Model() : nullptr) model->PrepareNextAdvertisement();
    });
}

void CPController::Update() {
    if (queue.empty()) return;
    std::function<void()> action = std::move(queue.front());
    queue.pop_front();
    action();
}

}  // namespace CrossPromotion
