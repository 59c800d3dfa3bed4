// Ball, power-up role: the hand-off to the power-up a bubble carries when it bursts.

#include "board/ball.h"

void Ball::ExecutePowerup(Callback callback) {
    // Bubbles without a power-up are done at once. The effects of FIRE, GROW, WATER and TRIPLE are set off
    // by the power-up rules; until they are in, a carrier bursts like a plain bubble.
    if (callback) callback();
}
