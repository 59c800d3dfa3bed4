#pragma once
// ShopItemsController: the main window's product list. A short list of rows shows first; the more/less
// switch slides it out and the full list in (and back). Row k of a set starts sliding after
// DefaultDelay + k × DelayRise and takes AnimationTime; rows slide in to x = 0 and out to hidePosition,
// each keeping its own y. The full list scrolls (with an auto-hiding bar); the short list does not.
// Motion runs on real time.

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Button;
class ScrollView;
class Text;
}  // namespace eng

class ShopItemsController : public eng::Component {
public:
    float DefaultDelay = 0.2f;
    float DelayRise = 0.1f;
    float AnimationTime = 0.3f;
    std::vector<eng::Ref<eng::Object>> basicItems;
    std::vector<eng::Ref<eng::Object>> items;
    eng::Ref<eng::ScrollView> scrollBar;
    eng::Vec2 hidePosition{700, 0};
    bool itemsHidden = true;
    eng::Ref<eng::Button> moreLessButton;
    eng::Ref<eng::Text> moreLessLabel;

    // The switch between the lists (see the class comment); `hide` shows the short list at once.
    void SwitchMoreLess(bool hide = false);
    // Slides a set of rows in or out; returns DefaultDelay + n × DelayRise for n rows.
    float SlideIn(const std::vector<eng::Ref<eng::Object>>& rows);
    float SlideOut(const std::vector<eng::Ref<eng::Object>>& rows);
    // Parks every row of the set at the hide position at once.
    void Park(const std::vector<eng::Ref<eng::Object>>& rows);

    // Shows the short list and binds the more/less button.
    void OnEnable() override;

private:
    float Slide(const std::vector<eng::Ref<eng::Object>>& rows, bool in);
    void SetFullListScrolling(bool on);
    void OnMoreLessClicked();
};
