#pragma once
// BoostVariables: the boosts active in the level being played. Static and process-wide: a level left
// through the pause menu keeps them for the next level; the session clears them on a loss or a win.

class BoostVariables {
public:
    // The aim boost: the aim line draws its bounce segment at full length.
    static bool AimBoost;
    // The extra launcher slot is open.
    static bool ExtraSwitchBallsBoost;

    // Clears both flags.
    static void ResetBoosts();
};
