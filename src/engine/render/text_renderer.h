#pragma once
// TextRenderer: a line (or lines, split at '\n') of text in the world, at its object's position.
// The text texture is made once and reused until the text, its look or its size on screen changes.
// Text is drawn upright: the object's rotation is not applied.

#include <string>

#include "engine/render/drawable.h"
#include "engine/render/text_style.h"

namespace eng {

class TextRenderer : public Drawable {
public:
    TextRenderer() = default;
    explicit TextRenderer(std::string t, float worldSize = 0.5f) : text(std::move(t)) {
        style.size = worldSize;
    }

    std::string text;  // UTF-8
    // Look of the text; size and outlineWidth are in world units, scaled by the object's lossy scale (y).
    // align/valign place the text's box on the object's position.
    TextStyle style;

    void Draw(RenderContext& ctx) override;
};

}  // namespace eng
