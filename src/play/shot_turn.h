#pragma once
// The end of a turn whose shot never lands (it left the field, or something destroyed it in flight): the
// turn is handed back to the player, as the clean-up after a landing would do.

class Ball;

namespace shot_turn {

// When `shot` is the session's shot of the current turn, clears newBall and newBall2 and returns the
// session from BlockedGame to Playing. Nothing for any other bubble.
void EndWithoutLanding(Ball& shot);

// A shot that found no cell to land in: it counts as a shot that made no match (the combo goes back to 0),
// the turn ends as for EndWithoutLanding, and the shot is removed.
void EndAsMiss(Ball& shot);

}  // namespace shot_turn
