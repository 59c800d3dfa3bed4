/*
 * Fits a viewport into the screen and maps points between pixels and world units through one
 * shared scale, flipping y on the way.
 */
#include "engine/render/view.h"

namespace eng {

Rect LetterboxViewport(Vec2 screen, float aspect) {
    if (screen.x <= 0 || screen.y <= 0) return {};
    if (aspect <= 0) return {0, 0, screen.x, screen.y};
    float w = screen.x, h = screen.x / aspect;
    // A 1920x1080 screen at aspect 0.5625 first gives h = 3413, too tall, so h becomes 1080, w
    // 607.5 and x 656.25.
    if (h > screen.y) {
        h = screen.y;
        w = screen.y * aspect;
    }
    return {(screen.x - w) * 0.5f, (screen.y - h) * 0.5f, w, h};
}

Vec2 View::WorldToScreen(Vec2 world) const {
    float ppu = PixelsPerUnit();
    return {viewport.x + viewport.w * 0.5f + (world.x - center.x) * ppu,
            viewport.y + viewport.h * 0.5f - (world.y - center.y) * ppu};
}

Vec2 View::ScreenToWorld(Vec2 screen) const {
    float ppu = PixelsPerUnit();
    // Without a scale to divide by, every pixel maps to the centre.
    if (ppu <= 0) return center;
    return {center.x + (screen.x - viewport.x - viewport.w * 0.5f) / ppu,
            center.y - (screen.y - viewport.y - viewport.h * 0.5f) / ppu};
}

Rect View::WorldBounds() const {
    float ppu = PixelsPerUnit();
    if (ppu <= 0) return {center.x, center.y, 0, 0};
    float hw = viewport.w * 0.5f / ppu;
    return {center.x - hw, center.y - halfHeight, 2 * hw, 2 * halfHeight};
}

}  // namespace eng
