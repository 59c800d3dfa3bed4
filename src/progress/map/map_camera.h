#pragma once
// MapCamera: scrolls the map. One finger drags the map with it; let go, the map glides on and slows down
// (inertia); after every frame the camera is kept inside Bounds so the view never leaves the map.
// Sits on the object of the map's camera.

#include "engine/base/math.h"
#include "engine/core/component.h"

namespace eng {
class Camera;
}

// A world rectangle by its corners.
struct MapBounds {
    eng::Vec2 min{};
    eng::Vec2 max{};
};

class MapCamera : public eng::Component {
public:
    // The world area the view must stay inside.
    MapBounds Bounds;
    // Glide speed in reference pixels (a 1280-pixel-high screen) per frame.
    eng::Vec2 velocity{};
    // How far the pointer may travel during a press before it counts as a drag, reference pixels.
    static constexpr float kDragThreshold = 12.0f;

    // Moves the camera to `position` kept inside Bounds.
    void SetPosition(eng::Vec2 position);
    // `position` kept inside Bounds for the current view size.
    eng::Vec2 Clamp(eng::Vec2 position) const;
    // Whether the pointer moved the map further than kDragThreshold since it went down.
    bool DraggedThisPress() const { return dragged_ > kDragThreshold; }
    // Half the width and height of the view, world units.
    eng::Vec2 HalfView() const;

    void Update() override;
    void LateUpdate() override;

private:
    eng::Camera* Cam() const;
    eng::Vec2 previous_{};
    float dragged_ = 0;
    bool touching_ = false;
};
