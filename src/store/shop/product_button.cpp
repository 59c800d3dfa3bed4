/*
 * Sends the button's product id to the purchase service; without platform services only the click
 * sounds.
 */
#include "store/shop/product_button.h"

#include "engine/core/engine.h"
#include "platform/platform_services.h"
#include "sound/sound_base.h"

void ProductButton::Buy() {
    sounds::Play(&SoundBase::click);
    if (plat::PlatformServices* services = plat::PlatformServices::Of(engine()))
        services->Purchases().Purchase(productId);
}
