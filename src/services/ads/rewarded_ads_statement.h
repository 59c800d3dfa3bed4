#pragma once
// RewardedAdsStatement: the panel that tells the player no video is available. Each time it shows it
// slides from where it was placed to its parent's origin in 1 s (ease in-out back); when hidden it jumps
// back to that place, ready for the next showing. Main thread.

#include "engine/base/math.h"
#include "engine/core/component.h"

class RewardedAdsStatement : public eng::Component {
public:
    static constexpr float kSlideTime = 1.0f;

    // The panel's local position, remembered when it shows.
    eng::Vec2 pos{};

    void OnEnable() override;
    void OnDisable() override;
};
