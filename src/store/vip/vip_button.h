#pragma once
// VipButton: the VIP badge on the map. While shown it writes the VIP point count into its label, 0.01 s
// after showing and then every 60 s, and at once when the points change. Pressing it opens the VIP info
// window, made on first use from the template "Prefabs/VipInfo" under the scene's "CanvasGlobal"; the
// menu holder's ShowVipInfoDialog opens the same window while the badge shows.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Object;
class Text;
}  // namespace eng

class VipButton : public eng::Component {
public:
    static constexpr const char* kInfoTemplate = "Prefabs/VipInfo";
    static constexpr const char* kInfoCanvas = "CanvasGlobal";
    static constexpr float kFirstRefresh = 0.01f;
    static constexpr float kRefreshPeriod = 60.0f;

    // The badge showing now (the last one enabled), or empty.
    static eng::Ref<VipButton> instance;

    eng::Ref<eng::Text> vipPointText;
    // The info window, made by the first ShowVipInfo.
    eng::Ref<eng::Object> vipInfo;

    void OnEnable() override;
    void OnDisable() override;

    // Makes the info window when it does not exist yet (an error line and nothing else when the template
    // or the canvas is missing), then shows it.
    void ShowVipInfo();
    // Writes the point count into the label.
    void RefreshCounter();
    // Refreshes the showing badge, if any.
    static void OnVipPointsChange();
};
