/*
 * Slides the panel in on enabling and puts it back on disabling.
 */
#include "services/ads/rewarded_ads_statement.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"

void RewardedAdsStatement::OnEnable() {
    pos = object().LocalPosition();
    engine().tweens().LocalMove(&object(), {0, 0}, kSlideTime, eng::Ease::InOutBack);
}

void RewardedAdsStatement::OnDisable() {
    // Killed first, as a slide still running could overwrite the restored position.
    engine().tweens().KillAll(&object());
    object().SetLocalPosition(pos);
}
