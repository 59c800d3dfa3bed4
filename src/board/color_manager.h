#pragma once
// ColorManager: the companion of every bubble that changes its colour, and removes the bubble once it has
// fallen out of the field.

#include "core/item_enums.h"
#include "engine/core/component.h"

class ColorManager : public eng::Component {
public:
    // A bubble without a parent at or below this height has fallen out of the field.
    static constexpr float kOutOfFieldY = -16.0f;

    // The bubble takes the first Simple catalogue kind of `color` (no kind, with an error logged, when the
    // catalogue has none).
    void SetColor(ItemColor color);
    // The bubble takes the first Simple kind of a colour drawn from the level colour table.
    void ChangeRandomColor();

    void Update() override;
};
