#pragma once
// bouncer: the companion of every bubble. It moves a launcher bubble between the launcher slots, and keeps
// the row shift of the cell the bubble finally took (the board rules read it).

#include "engine/base/math.h"
#include "engine/core/component.h"

class bouncer : public eng::Component {
public:
    // Time a move between launcher slots takes, seconds.
    static constexpr float kMoveTime = 0.3f;

    // The row shift (0 or 0.33) of the cell the bubble was bound to.
    float offset = 0;
    // Position when the last move began, the slot position it moves to (its own position when made), and
    // the game time the move began.
    eng::Vec2 tempPosition{};
    eng::Vec2 targetPrepare{};
    bool startBounce = false;
    double startTime = 0;

    void Awake() override;
    // Moves the bubble to the launcher slot at `slot` in kMoveTime, linearly, and clears
    // Square::waitForAnim. With `readyOnArrival` the bubble becomes ready to fire when it arrives (newBall).
    void bounceToCatapult(eng::Vec2 slot, bool readyOnArrival = true);
    // The arrival in the launch slot: the bubble becomes ready (Ball::newBall), Square::waitForAnim is
    // cleared and, with the aim boost, the launch slot shows its aim_boost_effect.
    void newBall();
};
