#pragma once
// Image: a widget showing SVG art (or a flat colour) over its rectangle, tinted, optionally partly filled
// (progress bars, timers), nine-sliced (panels and buttons of any size) or kept at the art's aspect.

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/image_fill.h"

namespace eng {

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(std::string artName, Color tint = Color::White()) : art(std::move(artName)), color(tint) {}

    std::string art;          // art name (assets/art/NAME.svg); empty draws a flat rectangle of `color`
    Color color;              // multiplied into the art, alpha included
    std::string disabledArt;  // drawn instead of `art` under a non-interactable button (empty: `art` greyed)

    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1.0f;  // 0..1
    bool fillClockwise = true;

    // Draws the art as large as fits in the rectangle at the art's own aspect, centred.
    bool preserveAspect = false;

    // Nine-slice: `sliceArt` is the art's border as a fraction of the art's height, drawn `sliceSize`
    // reference pixels large on every side while the middle stretches. Both 0: plain stretching.
    // A sliced image with a horizontal or vertical fill draws the whole sliced art into the filled part.
    float sliceArt = 0;
    float sliceSize = 0;

    // Sets nine-slicing in one call.
    Image& Sliced(float artFraction, float referencePixels) {
        sliceArt = artFraction;
        sliceSize = referencePixels;
        return *this;
    }

    void DrawWidget(RenderContext& ctx, const WidgetDraw& draw) override;

private:
    void DrawFlat(RenderContext& ctx, const Rect& r, Color c);
    void DrawArt(RenderContext& ctx, const std::string& name, Rect r, Color c, float scale);
};

}  // namespace eng
