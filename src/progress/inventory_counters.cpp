/*
 * Each Refresh passes one InitScript value and the counter's own cache to WriteIfChanged, so the
 * label is rewritten only on a change.
 */
#include "progress/inventory_counters.h"

#include "progress/init_script.h"

void GemsCounter::Refresh() {
    WriteIfChanged(InitScript::Gems, last_);
}

void LifesCounter::Refresh() {
    // This read can also write: GetLife saves the count when it has to lower it.
    WriteIfChanged(InitScript::GetLife(), last_);
}

void AimBoostCounter::Refresh() {
    WriteIfChanged(InitScript::AimBoost, last_);
}

void ColorBallBoostCounter::Refresh() {
    WriteIfChanged(InitScript::ColorBallBoost, last_);
}

void ExtraSwitchBallsBoostCounter::Refresh() {
    WriteIfChanged(InitScript::ExtraSwitchBallsBoost, last_);
}
