#pragma once
// ShopCallbackView: the shop's result window. After a purchase it shows "Success" with one row per
// delivered line ("+500" on the gems row, "+7pts" on the VIP row), or "Failed" with the fixed
// description (the reason's name in a development build). It slides in and out like the shop's other
// windows. Main thread.

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "store/shop_item.h"

namespace eng {
class Text;
}

class ShopCallbackView : public eng::Component {
public:
    static constexpr const char* kFailedText = "Unable to make purchase. \n Please try again!";

    static eng::Ref<ShopCallbackView> instance;
    // Set in development builds: the failure window names the reason.
    static bool developmentBuild;

    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> failedDescription;
    eng::Ref<eng::Text> successDescription;
    // One row per ShopItemIDs name ("gems", "Vip", "aimBoost", "colorBallBoost",
    // "extraSwitchBallsBoost"), each with a child text "CountLabel".
    std::vector<eng::Ref<eng::Object>> items;
    eng::Vec2 originalPosition{0, 0};
    // The rows shown stack down from the first row's place, this far apart (0 keeps them where they are).
    float rowStep = 0;

    // The success window for `delivered` (nothing when no result window exists).
    static void Show(const PurchasedItems& delivered);
    // The failure window for `reason`, the failure reason's name.
    static void Show(const std::string& reason);
    // Slide in / out.
    void Show();
    void Hide();
    // True when the last window shown was the success window.
    bool ShowingSuccess() const { return success_; }

    // The count text of a row: "+" and the count, for the VIP row followed by "pt" or "pts".
    static std::string CountText(const ShopItem& line);

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowSuccess(const PurchasedItems& delivered);
    void ShowFailure(const std::string& reason);
    void HideRows();
    bool success_ = false;
};
