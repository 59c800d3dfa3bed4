#pragma once
// The counters of the player's inventory: gems, lives and the stock of each boost kind, each shown with
// "{0}" and refreshed whenever the number changes.

#include "progress/counter.h"

// Shows InitScript::Gems.
class GemsCounter : public Counter {
protected:
    void Refresh() override;

private:
    int last_ = -1;
};

// Shows InitScript::GetLife() (which lowers a count above the cap).
class LifesCounter : public Counter {
protected:
    void Refresh() override;

private:
    int last_ = -1;
};

// Shows InitScript::AimBoost.
class AimBoostCounter : public Counter {
protected:
    void Refresh() override;

private:
    int last_ = -1;
};

// Shows InitScript::ColorBallBoost.
class ColorBallBoostCounter : public Counter {
protected:
    void Refresh() override;

private:
    int last_ = -1;
};

// Shows InitScript::ExtraSwitchBallsBoost.
class ExtraSwitchBallsBoostCounter : public Counter {
protected:
    void Refresh() override;

private:
    int last_ = -1;
};
