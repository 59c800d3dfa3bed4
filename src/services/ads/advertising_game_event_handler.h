#pragma once
// AdvertisingGameEventHandler: the advertising hook of the play session's status setter. It sees every
// change of status before the status's entry action; the win banner and the game-over screen offer an
// interstitial under the pacing rules. Main thread.

#include "core/session_enums.h"

namespace eng {
class Engine;
}

class AdvertisingGameEventHandler {
public:
    static void CheckAdsEvents(GameState state);
    // Makes the advertising components of the run (Admob, its pacing, the main-thread queue) and hooks
    // CheckAdsEvents into the status setter.
    static void Install(eng::Engine& engine);
};
