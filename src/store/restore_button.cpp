// The restore-purchases button.

#include "store/restore_button.h"

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "platform/device/device.h"
#include "platform/platform_services.h"

// The comparison is exact and case-sensitive: "iOS" matches, "ios" does not. macOS is accepted
// under two names.
bool RestoreButton::Offered(const std::string& platform) {
    return platform == "macOS" || platform == "OSX" || platform == "iOS" || platform == "tvOS";
}

void RestoreButton::OnEnable() {
    const std::string platform = platformOverride.empty() ? plat::PlatformName() : platformOverride;
    // An object that is switched off here needs something else to activate it before OnEnable can
    // decide again.
    if (!Offered(platform)) object().SetActive(false);
}

void RestoreButton::Restore() {
    plat::PlatformServices* services = plat::PlatformServices::Of(engine());
    if (!services) return;
    // The callback captures nothing of the button, so it does not matter whether the button still
    // exists when the answer comes.
    services->Purchases().Restore([](bool asked) {
        if (!asked) eng::Log::Warning("Shop: purchases could not be restored now");
    });
}
