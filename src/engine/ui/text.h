#pragma once
// Text: a line (or lines split at '\n') drawn in its widget's rectangle, placed by the style's
// alignment: left, centre or right edge; top, middle or bottom. Sizes are reference pixels. Texts are
// not raycast targets unless asked.

#include <string>

#include "engine/render/text_style.h"
#include "engine/ui/graphic.h"

namespace eng {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    explicit Text(std::string s, float size = 48, Color colour = Color::White()) : text(std::move(s)) {
        raycastTarget = false;
        style.size = size;
        style.color = colour;
    }

    std::string text;
    TextStyle style;  // size and outline width in reference pixels

    bool shadow = false;  // a copy drawn under the text, offset, in shadowColor
    Color shadowColor{0, 0, 0, 0.35f};
    Vec2 shadowOffset{0, 4};  // reference pixels, y down
    // Shrinks the font (never grows it) so that the text is no wider than its rectangle.
    bool shrinkToFit = false;

    // Sets the outline in one call.
    Text& Outline(Color colour, float width) {
        style.outlineColor = colour;
        style.outlineWidth = width;
        return *this;
    }

    void DrawWidget(RenderContext& ctx, const WidgetDraw& draw) override;
};

}  // namespace eng
