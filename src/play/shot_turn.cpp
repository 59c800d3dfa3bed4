#include "play/shot_turn.h"

#include "board/ball.h"
#include "engine/core/object.h"
#include "play/game_event.h"
#include "play/mainscript.h"

namespace shot_turn {

void EndWithoutLanding(Ball& shot) {
    mainscript* session = mainscript::Instance.Get();
    if (!session) return;
    const eng::Object* self = &shot.object();
    if (session->newBall.Get() != self && session->newBall2.Get() != self) return;
    session->newBall.Reset();
    session->newBall2.Reset();
    if (GameEvent::Status() == GameState::BlockedGame) GameEvent::SetStatus(GameState::Playing);
}

}  // namespace shot_turn
