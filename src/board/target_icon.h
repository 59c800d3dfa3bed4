#pragma once
// TargetIcon: shows the picture of the level's goal on its object's SpriteRenderer, one frame after it
// becomes active.

#include <array>
#include <string>

#include "engine/core/component.h"

class TargetIcon : public eng::Component {
public:
    // Art names indexed by TargetType value (Top, Round, RescuePets).
    std::array<std::string, 3> targets{"star", "star", "cub_blue"};

    void OnEnable() override;

private:
    eng::Routine ShowIcon();
};
