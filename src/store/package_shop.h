#pragma once
// PackageShop: a fixed package of gems and boosts, set per package, credited in one call (without the
// thank-you window).

#include "engine/core/component.h"

class PackageShop : public eng::Component {
public:
    int GemnsNumber = 0;
    int AimBoostNumber = 0;
    int ColorBallBoostNumber = 0;
    int ExtraSwitchBallsBoostNumber = 0;

    // AddGems(GemnsNumber), then the aim, colour-ball and extra-slot boosts, in that order. Amounts of 0
    // or fewer are skipped.
    void UnlockPackage();
};
