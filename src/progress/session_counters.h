#pragma once
// The counters of a running level: moves left and score (the goal counter, TargetCounter, lives with
// the level goal in src/board). They read the play session through getters the scene sets (moves left
// of the level data, the session state, the session score), so that this folder does not depend on the
// session's code; a counter whose getter is unset shows nothing.

#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "progress/counter.h"

// Shows the moves left ("{0}" of the whole number). After a write of 5 or less while the session is playing,
// starts the warning animation and the "alert" sound once, unless the warning is already playing.
class MovesCounter : public Counter {
public:
    // Moves left in the running level.
    std::function<int()> movesLeft;
    // True while the session state is Playing.
    std::function<bool()> isPlaying;
    // The animator playing the warning, and its state; without an animator only the sound plays.
    eng::Ref<eng::Animator> anim;
    std::string warningState = "Warning";
    // Moves at or below which the warning plays.
    static constexpr int kWarningMoves = 5;

protected:
    void Refresh() override;

private:
    bool WarningPlaying() const;
    int last_ = -1;
    bool warned_ = false;  // the warning was started and no animator tells when it ends
};

// Shows the session score with "{0}".
class ScoresCounter : public Counter {
public:
    // The session score.
    std::function<int()> score;

protected:
    void Refresh() override;

private:
    int last_ = -1;
};
