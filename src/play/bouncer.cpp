// bouncer: the moves of a launcher bubble between the launcher slots.
#include "play/bouncer.h"

#include "board/ball.h"
#include "board/square.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "play/boost_variables.h"
#include "play/mainscript.h"

void bouncer::Awake() {
    targetPrepare = object().Position();
}

// The new position and start time are recorded before the tween begins, because the tween changes
// the position they are read from.
void bouncer::bounceToCatapult(eng::Vec2 slot, bool readyOnArrival) {
    tempPosition = object().Position();
    targetPrepare = slot;
    startBounce = true;
    startTime = engine().clock().Time();
    eng::Object* self = &object();
    // Ends tweens still running on the bubble, so that two moves never pull it towards different
    // slots.
    engine().tweens().KillAll(self);
    eng::Tween move = engine().tweens().Move(self, slot, kMoveTime, eng::Ease::Linear);
    if (readyOnArrival) {
        // The bubble can be destroyed during the move, so the completion goes through a reference
        // and not a raw pointer.
        eng::Ref<bouncer> me(this);
        move.OnComplete([me] {
            if (bouncer* b = me.Get()) b->newBall();
        });
    }
    // Cleared as soon as the move starts, not on arrival.
    Square::waitForAnim = false;
}

void bouncer::newBall() {
    startBounce = false;
    if (Ball* ball = object().Get<Ball>()) ball->newBall = true;
    Square::waitForAnim = false;
    if (!BoostVariables::AimBoost) return;
    const mainscript* session = mainscript::Instance.Get();
    const eng::Object* launch = session ? session->boxCatapult.Get() : nullptr;
    const Square* slot = launch ? launch->Get<Square>() : nullptr;
    if (slot && slot->aim_boost_effect) slot->aim_boost_effect->SetActive(true);
}
