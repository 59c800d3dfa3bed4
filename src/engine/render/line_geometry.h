#pragma once
// Triangles for a wide polyline with a texture repeated along it (the aim line's dots and arrows).

#include <span>
#include <vector>

#include "engine/render/backend.h"

namespace eng {

// Most pieces one line is cut into; a line asking for more (a tiny tile) is drawn with fewer repeats.
inline constexpr int kMaxLinePieces = 4096;

// Appends quads covering the polyline `points` (pixels), `width` pixels wide, to `vertices`/`indices`.
// With tileLength > 0 the texture repeats every tileLength pixels along the line and each quad covers at
// most one repeat (u runs along the line, v across it); increasing `offset` (in repeats) moves the
// texture forwards, from the first point towards the last. With tileLength <= 0 every segment is one
// quad with u = 0..1. Fewer than two points, or a non-positive width, add nothing.
void BuildLineGeometry(std::span<const Vec2> points, float width, float tileLength, float offset, Color color,
                       std::vector<Vertex>& vertices, std::vector<int>& indices);

}  // namespace eng
