#pragma once
// Counters that write their text once, each time they are shown.

#include "progress/counter.h"

// The level chosen on the map (stored "OpenLevel"), "{0}".
class LevelLabelCounter : public Counter {
protected:
    bool WriteWhenShown() override;
};

// The moves a continue adds (ExtraFailedMoves of the configuration), "+" then the number ("+5").
class FailedExtraMovesCounter : public Counter {
protected:
    bool WriteWhenShown() override;
};

// The gems a full refill of lives costs (CostIfRefill of the configuration), "{0}".
class PriceRefillCounter : public Counter {
protected:
    bool WriteWhenShown() override;
};
