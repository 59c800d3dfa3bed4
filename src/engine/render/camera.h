#pragma once
// Camera: an orthographic view of the world from its object's position. The main camera decides what
// the world pass of the Renderer shows and how input turns screen points into world points.

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/render/view.h"

namespace eng {

class Camera : public Component {
public:
    float orthographicSize = 5.0f;            // half the visible height, world units
    Color background = Color::Hex(0x1E2A4A);  // fills the viewport before the world is drawn
    float aspect =
        kPortraitAspect;  // viewport shape (width / height) letterboxed into the screen; 0 fills it

    // The camera used for drawing and input: the first active, enabled camera whose object is tagged
    // "MainCamera", else the first active, enabled camera in creation order; nullptr when there is none.
    static Camera* Main(Engine& engine);

    // Enabled cameras are listed so that Main does not search the scene every frame.
    void OnEnable() override;
    void OnDisable() override;

    // The view for a screen of `screen` pixels: centred on the object's position, letterboxed.
    View ViewFor(Vec2 screen) const;
    // Screen pixel (origin top-left, y down) → world point, for a screen of `screen` pixels.
    Vec2 ScreenToWorld(Vec2 screenPoint, Vec2 screen) const {
        return ViewFor(screen).ScreenToWorld(screenPoint);
    }
    // World point → screen pixel, for a screen of `screen` pixels.
    Vec2 WorldToScreen(Vec2 world, Vec2 screen) const { return ViewFor(screen).WorldToScreen(world); }
};

}  // namespace eng
