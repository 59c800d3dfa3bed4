#include "services/crosspromo/cp_application.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "platform/platform_services.h"

namespace CrossPromotion {

CPApplication* CPApplication::Live() {
    return dynamic_cast<CPApplication*>(BaseApplication::Instance.Get());
}

CPApplication& CPApplication::Ensure(eng::Engine& engine) {
    if (CPApplication* live = Live()) return *live;
    eng::Object* root = engine.CreateObject(kObjectName);
    engine.KeepAcrossLoads(root);
    auto* app = root->Add<CPApplication>();
    auto* model = engine.CreateObject("Model", root)->Add<CPModel>();
    if (const plat::PlatformServices* services = plat::PlatformServices::Of(engine)) {
        model->ConfigFileUrl = services->Config().catalogueUrl;
        model->iconsUrl = services->Config().iconsUrl;
        model->SetRequestTimeOut(services->Config().httpTimeoutSeconds);
    }
    app->model = model;
    app->view = engine.CreateObject("View", root)->Add<CPView>();
    app->controller = engine.CreateObject("Controller", root)->Add<CPController>();
    return *app;
}

}  // namespace CrossPromotion
