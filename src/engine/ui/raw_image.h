#pragma once
// RawImage: a widget showing run-time pixels (a downloaded icon) over its rectangle, tinted, by default
// as large as fits at the picture's own aspect. Without a picture it draws nothing.

#include "engine/render/pixel_image.h"
#include "engine/ui/graphic.h"

namespace eng {

class RawImage : public Graphic {
public:
    PixelImagePtr picture;  // shared with whoever made it; uploaded when first drawn
    Color color;            // multiplied into the pixels, alpha included
    bool preserveAspect = true;

    void DrawWidget(RenderContext& ctx, const WidgetDraw& draw) override;
};

}  // namespace eng
