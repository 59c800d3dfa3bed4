#pragma once
// ButtonMy: the press handler of the swap button "Change". A press that begins on its collider (not over
// a widget) while the session is Playing with more than one move left swaps the two front launcher
// bubbles.

#include "engine/base/math.h"
#include "engine/core/component.h"

class ButtonMy : public eng::Component {
public:
    void Update() override;

    // True when a press at `world` would land on this button's collider.
    bool Contains(eng::Vec2 world) const;
};
