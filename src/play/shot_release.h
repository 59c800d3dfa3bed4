#pragma once
// The release of a shot: the primary pointer (mouse or finger) going up off the user interface. A press
// that began over a widget arms nothing, so lifting it fires nothing either. Worked out once per frame for
// all the launcher bubbles that ask. Main thread only.

#include "engine/base/math.h"

namespace eng {
class Engine;
}

namespace shot_release {

struct Release {
    // The pointer went up this frame, off the widgets, after a press that began off them.
    bool released = false;
    // The pointer's world position (through the main camera) when released.
    eng::Vec2 world{};
};

// This frame's release. No input system or no camera: never released.
Release ThisFrame(eng::Engine& engine);

}  // namespace shot_release
