#pragma once
// How a piece of text looks: font, pixel size, colours, outline and alignment.

#include "engine/base/math.h"

namespace eng {

enum class FontFace { Bold, Regular };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 32;  // font size in pixels (screen text) or world units (TextRenderer)
    Color color = Color::White();
    Color outlineColor = Color::Black();
    float outlineWidth = 0;         // same unit as size; 0 for no outline
    HAlign align = HAlign::Center;  // where the anchor point is on the text's box
    VAlign valign = VAlign::Middle;
    FontFace face = FontFace::Bold;
};

}  // namespace eng
