// mainscript: what one turn has set off — its shots in play and the effect routines they started — and
// the end of the turn once all of it has settled.

#include <algorithm>

#include "board/ball.h"
#include "play/game_event.h"
#include "play/mainscript.h"

void mainscript::AddTurnShot(Ball* shot) {
    if (shot) turnShots_.emplace_back(shot);
}

eng::RoutineHandle mainscript::StartTurnWork(eng::Routine routine) {
    eng::RoutineHandle handle = StartRoutine(std::move(routine));
    if (handle.Running()) turnWork_.push_back(handle);
    return handle;
}

bool mainscript::TurnWorkPending() {
    // A shot is in play until the hand-over to the board rules clears its newBall flag, or until it is gone.
    std::erase_if(turnShots_, [](const eng::Ref<Ball>& shot) { return !shot || !shot->newBall; });
    std::erase_if(turnWork_, [](const eng::RoutineHandle& work) { return !work.Running(); });
    return !turnShots_.empty() || !turnWork_.empty();
}

bool mainscript::TurnInProgress() {
    return newBall || newBall2 || DetachmentRunning() || TurnWorkPending();
}

void mainscript::EndTurn() {
    turnShots_.clear();
    newBall.Reset();
    newBall2.Reset();
    if (GameEvent::Status() == GameState::BlockedGame) GameEvent::SetStatus(GameState::Playing);
    SetColorsForNewBall();
}
