// Waiting for the purchase service's listener.

#include "store/shop_initializer.h"

#include "engine/core/engine.h"
#include "platform/platform_services.h"

void ShopInitializer::Start() {
    StartRoutine(Watch());
}

eng::Routine ShopInitializer::Watch() {
    for (;;) {
        // Looked up afresh every frame, since the services may not exist yet; the listener itself
        // is set only once ShopPurchases::Update finds InitScript running.
        plat::PlatformServices* services = plat::PlatformServices::Of(engine());
        if (services && services->Purchases().IsInitialized() && services->Purchases().Listener()) {
            isInitialized = true;
            co_return;
        }
        co_await eng::NextFrame();
    }
}
