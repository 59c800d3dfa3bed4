#pragma once
// The end of a turn whose shot never lands (it left the field, or something destroyed it in flight): the
// turn is handed back to the player, as the clean-up after a landing would do.

class Ball;

namespace shot_turn {

// Takes `shot` out of the turn's shots in play. When it is a shot of the current turn and nothing else of
// the turn is still going (another TRIPLE bubble in flight, bursts, a detachment pass), the turn ends:
// newBall and newBall2 are cleared and the session goes from BlockedGame to Playing. Nothing for any
// other bubble.
void EndWithoutLanding(Ball& shot);

// A shot that found no cell to land in: it counts as a shot that made no match (the combo goes back to 0),
// the turn ends as for EndWithoutLanding, and the shot is removed.
void EndAsMiss(Ball& shot);

}  // namespace shot_turn
