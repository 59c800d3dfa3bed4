#pragma once
// CanvasGroup: settings shared by a widget and everything under it. Opacity multiplies through nested
// groups; a non-interactable group makes every button under it ignore the pointer (they still block
// what lies below); a group that does not block raycasts lets the pointer through its whole subtree.

#include "engine/core/component.h"

namespace eng {

class CanvasGroup : public Component {
public:
    UiRole WidgetRole() const override { return UiRole::CanvasGroup; }
    float alpha = 1.0f;          // 0..1, multiplied into every widget drawn under this object
    bool interactable = true;    // false: buttons under this object ignore presses and clicks
    bool blocksRaycasts = true;  // false: the subtree is invisible to the pointer
};

}  // namespace eng
