#pragma once
// VipInfoView: the VIP info window. While shown it writes the countdown and "You have {0} vip points",
// 0.01 s after showing and then every second. Its buttons open the gem shop and close the window.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Text;
}

class VipInfoView : public eng::Component {
public:
    static constexpr const char* kPointsFormat = "You have {0} vip points";
    static constexpr float kFirstRefresh = 0.01f;
    static constexpr float kRefreshPeriod = 1.0f;

    eng::Ref<eng::Text> countdownText;
    eng::Ref<eng::Text> vipPointText;

    void OnEnable() override;
    void OnDisable() override;

    // Writes the countdown and the points text.
    void RefreshCounter();
    // Opens the gem shop over the scene.
    void ShowShop();
    // Hides the window.
    void Close();
};
