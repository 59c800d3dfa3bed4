/*
 * Reads the live cross-promotion objects into one JSON object without changing them. Each step
 * down, from application to model or view and on to widget and window, allows for null, so a dump
 * taken before the promotion exists still has all its keys.
 */
#include "scenes/crosspromo_dump.h"

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "platform/platform_services.h"
#include "services/crosspromo/cp_application.h"
#include "services/crosspromo/cp_confirmation_window.h"
#include "services/crosspromo/cp_widget.h"

namespace pomelia {

nlohmann::json CrossPromoJson(const eng::Engine& engine) {
    using namespace CrossPromotion;
    nlohmann::json j;
    const CPApplication* app = CPApplication::Live();
    const CPModel* model = app ? app->Model() : nullptr;
    const CPView* view = app ? app->View() : nullptr;
    // With no application or model the state reads as not downloaded, the games list is empty and
    // "shown" is null.
    j["state"] = model ? ToString(model->State()) : ToString(CatalogueState::NotDownloaded);
    nlohmann::json games = nlohmann::json::array();
    if (model)
        for (const GamePtr& g : model->gamesToAdvertise) games.push_back(g->Name);
    j["games"] = games;
    j["shown"] = model && model->currentGame ? nlohmann::json(model->currentGame->Name) : nlohmann::json();
    const CPWidget* widget = view ? view->widget.Get() : nullptr;
    // Asks for the whole hierarchy, so a widget under a hidden parent counts as not showing.
    j["widget"] = widget && widget->widget && widget->widget->ActiveInHierarchy();
    const CPConfirmationWindow* window = view ? view->confirmationWindow.Get() : nullptr;
    j["window"] = window && window->Showing();
    nlohmann::json opened = nlohmann::json::array();
    if (const plat::PlatformServices* services = plat::PlatformServices::Of(engine))
        for (const std::string& link : services->OpenedLinks()) opened.push_back(link);
    j["opened"] = opened;
    return j;
}

}  // namespace pomelia
