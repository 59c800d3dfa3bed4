#pragma once
// DailyRewardBadge: the alert badge on the map's calendar button, shown while a daily reward can be
// claimed (device clock), so the player sees from the map that today's reward waits. Checks once a second.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Object;
}

class DailyRewardBadge : public eng::Component {
public:
    static constexpr float kCheckPeriod = 1.0f;

    eng::Ref<eng::Object> badge;

    void OnEnable() override;
    void Update() override;

private:
    void Check();
    float sinceCheck_ = 0;
};
