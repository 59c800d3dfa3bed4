#pragma once
// Geometry of partly filled and nine-sliced images: which part of the art lands where on the screen.
// Texture coordinates are 0..1 from the art's top-left corner; screen rectangles are pixels, y down.

#include <vector>

#include "engine/base/math.h"
#include "engine/render/backend.h"

namespace eng {

enum class FillMethod {
    None,        // the whole image
    Horizontal,  // a bar growing from the left or the right
    Vertical,    // a bar growing from the bottom or the top
    Radial,      // a pie sweeping clockwise or counter-clockwise around the centre
};
// Where a fill starts: Left/Right for horizontal, Bottom/Top for vertical; for radial the direction from
// the centre at which the sweep starts (Top is twelve o'clock).
enum class FillOrigin { Left, Right, Bottom, Top };

// A rectangle of the screen and the part of the art drawn over it.
struct ArtPiece {
    Rect dst;
    Rect uv{0, 0, 1, 1};
};

// The filled part of `dst` for a horizontal or vertical fill of `amount` (clamped to 0..1). Any other
// method gives the whole rectangle. The art is cropped, not squeezed.
ArtPiece LinearFill(const Rect& dst, FillMethod method, FillOrigin origin, float amount);

// The same filled part without cropping the art: the rectangle shrinks and the whole art is drawn into
// it (for nine-sliced bars, whose rounded ends should stay round).
Rect LinearFillRect(const Rect& dst, FillMethod method, FillOrigin origin, float amount);

// Triangles covering the pie of `dst` swept by `amount` (0..1 of a full turn) from `origin`,
// clockwise on screen when `clockwise`. Vertices carry `color` and texture coordinates spread over `uv`.
// Appends to `vertices` and `indices`; nothing for an amount of 0.
void RadialFill(const Rect& dst, const Rect& uv, float amount, FillOrigin origin, bool clockwise, Color color,
                std::vector<Vertex>& vertices, std::vector<int>& indices);

// The nine pieces of a sliced image: corners `border` pixels large (x for left and right, y for top and
// bottom; shrunk to fit a small rectangle), edges stretched one way, the middle both. `borderUv` is the
// same border in texture coordinates. Piece edges are rounded to whole pixels so that neighbours meet
// without a seam; pieces of zero size are left out.
std::vector<ArtPiece> SlicePieces(const Rect& dst, Vec2 border, Vec2 borderUv);

}  // namespace eng
