/*
 * Forwards session calls to the boost, map and bubble code, and to an optional advertising
 * callback.
 */
#include "play/session_hooks.h"

#include "board/ball.h"
#include "play/boost_variables.h"
#include "progress/map/map_levels.h"

namespace session_hooks {

eng::Event<Ball*> OnPushedOut;
// A reference to the map's own hook, so setting either name sets both.
std::function<int()>& mapLevelCount = map_levels::levelCount;

int MapLevelCount() {
    return map_levels::LevelCount();
}

std::function<void(GameState)> checkAdsEvents;

void CheckAdsEvents(GameState value) {
    if (checkAdsEvents) checkAdsEvents(value);
}

void ResetBoosts() {
    BoostVariables::ResetBoosts();
}

void PushOutAfterWin(Ball& ball) {
    // A listener may destroy the bubble, so it is looked up again before the push.
    eng::Ref<Ball> pushed(&ball);
    OnPushedOut.Invoke(&ball);
    if (Ball* still = pushed.Get()) still->PushBallAFterWin();
}

}  // namespace session_hooks
