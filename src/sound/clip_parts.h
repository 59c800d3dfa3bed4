#pragma once
// Internal to the clip catalogue: the clips made of many layers (jingles, crowds, clusters), built in
// clip_jingles.cpp and clip_crowds.cpp.

#include "sound/clip_recipe.h"

// A level cleared: a bright rising fanfare over a bass, ending on a held chord with a sparkle.
ClipRecipe WinJingle();
// The game-over screen: a slow, sad falling line.
ClipRecipe GameOverTune();
// Out of moves: a short brassy "uh-oh" that droops at its end.
ClipRecipe OutOfMovesSting();
// Few moves left: a quick, bright "ding-ding" that catches the ear without alarm.
ClipRecipe MovesAlert();
// Cheering after a win: a crowd of hand claps that swells and thins out.
ClipRecipe Applause();
// A bubbling pot: low blips at random moments.
ClipRecipe Boiling();
// Several bubbles bursting in a row, each at its own pitch.
ClipRecipe Pops();
// Gems changing hands: two coin chimes and a glint.
ClipRecipe Coins();
// Rung `step` (0..4) of the combo ladder: a soft pop under a chime that rises with each rung.
ClipRecipe ComboRung(int step);
