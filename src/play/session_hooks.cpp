#include "play/session_hooks.h"

#include "board/ball.h"
#include "play/boost_variables.h"

namespace session_hooks {

eng::Event<Ball*> OnPushedOut;
std::function<int()> mapLevelCount;

int MapLevelCount() {
    return mapLevelCount ? mapLevelCount() : -1;
}

std::function<void(GameState)> checkAdsEvents;

void CheckAdsEvents(GameState value) {
    if (checkAdsEvents) checkAdsEvents(value);
}

void ResetBoosts() {
    BoostVariables::ResetBoosts();
}

void PushOutAfterWin(Ball& ball) {
    eng::Ref<Ball> pushed(&ball);
    OnPushedOut.Invoke(&ball);
    if (Ball* still = pushed.Get()) still->PushBallAFterWin();
}

}  // namespace session_hooks
