#pragma once
// SpriteRenderer: a piece of SVG art drawn at its object's position, rotation and scale.

#include <string>

#include "engine/render/drawable.h"

namespace eng {

class SpriteRenderer : public Drawable {
public:
    SpriteRenderer() = default;
    // A sprite of art `name` (assets/art/<name>.svg), `size` world units large before the object's scale.
    explicit SpriteRenderer(std::string name, Vec2 worldSize = {1, 1}, int order = 0)
        : art(std::move(name)), size(worldSize) {
        sortingOrder = order;
    }

    std::string art;  // art name; empty draws nothing
    Vec2 size{1, 1};  // world units, centred on the object, multiplied by its lossy scale
    Color color;      // tint multiplied into the art, alpha included
    bool flipX = false;
    bool flipY = false;

    void Draw(RenderContext& ctx) override;
};

}  // namespace eng
