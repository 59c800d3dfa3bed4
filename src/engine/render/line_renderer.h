#pragma once
// LineRenderer: a wide line through world points with a texture repeated along it. The aim line uses a
// dotted or arrow texture and scrolls it by advancing textureOffset every frame.

#include <string>
#include <vector>

#include "engine/render/backend.h"
#include "engine/render/drawable.h"

namespace eng {

class LineRenderer : public Drawable {
public:
    std::vector<Vec2> points;  // world points, in order; fewer than two draws nothing
    float width = 0.2f;        // world units across the line
    Color color;               // multiplied into the texture, alpha included
    std::string art;           // texture repeated along the line; empty draws a flat-coloured line
    float tileLength = 0;      // world units along the line per repeat of the texture; 0 means `width`
    float textureOffset = 0;   // in repeats; increasing it moves the texture from the first point on

    void Draw(RenderContext& ctx) override;

private:
    std::vector<Vec2> screenPoints_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
