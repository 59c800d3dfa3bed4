#include "play/shot_turn.h"

#include "board/ball.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "play/mainscript.h"

namespace shot_turn {

void EndWithoutLanding(Ball& shot) {
    mainscript* session = mainscript::Instance.Get();
    // A launched shot is out of play from here on, whatever else the turn still waits for.
    const bool inPlay = shot.newBall && shot.launched;
    if (inPlay) shot.newBall = false;
    if (!session) return;
    const eng::Object* self = &shot.object();
    if (!inPlay && session->newBall.Get() != self && session->newBall2.Get() != self) return;
    // Another bubble of the turn still flying, its bursts, or a detachment pass end the turn later.
    if (session->TurnWorkPending() || session->DetachmentRunning()) return;
    session->EndTurn();
}

void EndAsMiss(Ball& shot) {
    if (mainscript* session = mainscript::Instance.Get()) {
        session->bounceCounter += 1;
        session->ComboCount(0);
    }
    EndWithoutLanding(shot);
    shot.engine().Destroy(&shot.object());
}

}  // namespace shot_turn
