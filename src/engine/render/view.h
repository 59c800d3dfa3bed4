#pragma once
// Where the world appears on the screen: an orthographic view (a centre and a half height in world
// units) shown in a viewport rectangle of the screen. Screen points are pixels with the origin at the
// top-left corner and y down; world points are metres with y up. Used by rendering and by input.

#include "engine/base/math.h"

namespace eng {

// The game is laid out for a portrait 9:16 screen; other window shapes get bars (letterboxing).
inline constexpr float kPortraitAspect = 9.0f / 16.0f;

// The largest rectangle of `aspect` (width / height) centred in a screen of `screen` pixels. An aspect
// of 0 or less gives the whole screen; an empty screen gives an empty rectangle.
Rect LetterboxViewport(Vec2 screen, float aspect);

struct View {
    Vec2 center;              // world point shown at the centre of the viewport
    float halfHeight = 5.0f;  // world units from the centre to the top of the viewport (orthographic size)
    Rect viewport;            // screen pixels, top-left corner

    // Screen pixels per world unit (0 for an empty viewport).
    float PixelsPerUnit() const { return halfHeight > 0 ? viewport.h / (2.0f * halfHeight) : 0.0f; }
    // World point → screen pixel.
    Vec2 WorldToScreen(Vec2 world) const;
    // Screen pixel → world point (the exact inverse of WorldToScreen).
    Vec2 ScreenToWorld(Vec2 screen) const;
    // The world rectangle the viewport shows (x, y is its lower-left corner).
    Rect WorldBounds() const;
};

}  // namespace eng
