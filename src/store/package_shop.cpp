// A fixed package.

#include "store/package_shop.h"

#include "progress/init_script.h"

// Each amount is tested by itself, so a package may hold any mix: with 100 gems and 2 aim boosts,
// the two other calls are skipped.
void PackageShop::UnlockPackage() {
    if (GemnsNumber > 0) InitScript::AddGems(GemnsNumber);
    if (AimBoostNumber > 0) InitScript::AddDailyRewardBoost(BoostType::AimBoost, AimBoostNumber);
    if (ColorBallBoostNumber > 0)
        InitScript::AddDailyRewardBoost(BoostType::ColorBallBoost, ColorBallBoostNumber);
    if (ExtraSwitchBallsBoostNumber > 0)
        InitScript::AddDailyRewardBoost(BoostType::ExtraSwitchBallsBoost, ExtraSwitchBallsBoostNumber);
}
