/*
 * Returns identity strings fixed at compile time; where the build does not define a macro, its
 * fallback below applies.
 */
#include "platform/device/device.h"

#ifndef POMELIA_APP_ID
#define POMELIA_APP_ID "org.pomelia.game"
#endif
#ifndef POMELIA_APP_VERSION
#define POMELIA_APP_VERSION "0.0.0"
#endif

namespace plat {

const char* ApplicationIdentifier() {
    return POMELIA_APP_ID;
}
const char* ApplicationVersion() {
    return POMELIA_APP_VERSION;
}
const char* PlatformName() {
    return "Linux";
}

}  // namespace plat
