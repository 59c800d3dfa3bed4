#pragma once
// TargetCounter: the on-screen goal counter. After every frame it shows "count/total" of the rescued pets
// on its object's TextRenderer when the count has changed.

#include "engine/core/component.h"

class TargetCounter : public eng::Component {
public:
    // The count last shown; -1 before the first.
    int target = -1;

    void LateUpdate() override;
};
