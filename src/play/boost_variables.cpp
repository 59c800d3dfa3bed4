// BoostVariables: the two boost flags of the level being played.
#include "play/boost_variables.h"

bool BoostVariables::AimBoost = false;
bool BoostVariables::ExtraSwitchBallsBoost = false;

void BoostVariables::ResetBoosts() {
    AimBoost = false;
    ExtraSwitchBallsBoost = false;
}
