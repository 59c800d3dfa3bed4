/*
 * Rewrites the moves and score labels when their getter returns a new value.
 */
#include "progress/session_counters.h"

#include "sound/sound_base.h"

bool MovesCounter::WarningPlaying() const {
    if (eng::Animator* a = anim.Get()) return a->IsInState(warningState) && a->IsPlaying();
    // Without an animator the flag stays set, so the alert sounds once in the counter's life.
    return warned_;
}

void MovesCounter::Refresh() {
    if (!movesLeft) return;
    const int moves = movesLeft();
    // An unchanged count also skips the warning test below.
    if (moves == last_) return;
    SetTextWithNumber(moves);
    last_ = moves;
    if (moves > kWarningMoves || !isPlaying || !isPlaying() || WarningPlaying()) return;
    if (eng::Animator* a = anim.Get())
        a->Play(warningState);
    else
        warned_ = true;
    sounds::Play(&SoundBase::alert);
}

void ScoresCounter::Refresh() {
    if (score) WriteIfChanged(score(), last_);
}
