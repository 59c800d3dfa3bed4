#pragma once
// The calls the play session makes into features that live elsewhere: the advertising policy that sees
// every state change first, the boost flags of the level, the level count of the map, and the push-out
// of an unused launcher bubble after a win (Ball::PushBallAFterWin). Main thread only.

#include <functional>

#include "core/session_enums.h"
#include "engine/core/event.h"

class Ball;

namespace session_hooks {

// Every state change passes here before its entry action: the advertising policy installs
// `checkAdsEvents` (interstitials on the win banner and the game-over screen); without it nothing happens.
void CheckAdsEvents(GameState value);
extern std::function<void(GameState)> checkAdsEvents;

// Clears the flags of the boosts active in the level (BoostVariables::ResetBoosts), on entering GameOver
// and WinProccess.
void ResetBoosts();

// Pushes `ball` out of the launcher after a win: it flies off and is scored and destroyed 0.6 s later.
// Raises OnPushedOut with the bubble first.
void PushOutAfterWin(Ball& ball);

// How many levels the level map has; -1 while no map says so (the congratulations after the last
// level are then never shown). The map's own hook (map_levels::levelCount), under the session's name.
int MapLevelCount();
extern std::function<int()>& mapLevelCount;

// Raised for every bubble handed to PushOutAfterWin, before it is pushed.
extern eng::Event<Ball*> OnPushedOut;

}  // namespace session_hooks
