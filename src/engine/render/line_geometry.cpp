/*
 * Walks the polyline by distance and emits separate quads for each segment, cutting them wherever
 * a texture repeat ends. The distance carries over from segment to segment, so the pattern
 * continues round corners.
 */
#include "engine/render/line_geometry.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

void AddQuad(Vec2 a, Vec2 b, Vec2 halfNormal, float u0, float u1, Color color, std::vector<Vertex>& v,
             std::vector<int>& idx) {
    // Taken before the pushes, so the indices stay right when the vector already holds vertices.
    int base = static_cast<int>(v.size());
    v.push_back({a + halfNormal, color, {u0, 0}});
    v.push_back({b + halfNormal, color, {u1, 0}});
    v.push_back({b - halfNormal, color, {u1, 1}});
    v.push_back({a - halfNormal, color, {u0, 1}});
    for (int i : {0, 1, 2, 0, 2, 3}) idx.push_back(base + i);
}

}  // namespace

void BuildLineGeometry(std::span<const Vec2> points, float width, float tileLength, float offset, Color color,
                       std::vector<Vertex>& vertices, std::vector<int>& indices) {
    // Written as a negation so that a NaN width is refused too.
    if (points.size() < 2 || !(width > 0)) return;
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += Vec2::Distance(points[i - 1], points[i]);
    // A 10000-pixel line with 1-pixel tiles would need 10000 repeats, so the tile grows to about
    // 2.44 pixels.
    if (tileLength > 0 && total / tileLength > kMaxLinePieces) tileLength = total / kMaxLinePieces;
    if (!std::isfinite(offset)) offset = 0;
    // Whole repeats look alike, so only the fraction matters: -0.25 becomes 0.75.
    offset -= std::floor(offset);

    double along = 0;  // distance from the first point to the start of the segment
    for (size_t i = 1; i < points.size(); ++i) {
        Vec2 a = points[i - 1], b = points[i];
        float len = Vec2::Distance(a, b);
        if (len <= 1e-4f) continue;
        Vec2 dir = (b - a) / len;
        // Screen y points down: (dir.y, -dir.x) is the left-hand side when walking along the line.
        Vec2 halfNormal = Vec2{dir.y, -dir.x} * (width * 0.5f);
        if (tileLength <= 0) {
            AddQuad(a, b, halfNormal, 0, 1, color, vertices, indices);
            along += len;
            continue;
        }
        // Repeat k covers u in [k, k + 1); walk the whole repeats this segment touches.
        double u0 = (along / tileLength) - offset, u1 = ((along + len) / tileLength) - offset;
        // With 10-pixel tiles, offset 0.25 and a first segment of 20 pixels, u runs from -0.25 to
        // 1.75. That gives quads over 0 to 2.5, 2.5 to 12.5 and 12.5 to 20 pixels.
        for (double k = std::floor(u0); k < u1; k += 1.0) {
            double from = std::max(u0, k), to = std::min(u1, k + 1.0);
            // Skips slivers that rounding leaves at a repeat's edge.
            if (to - from <= 1e-6) continue;
            float d0 = static_cast<float>((from - u0) * tileLength),
                  d1 = static_cast<float>((to - u0) * tileLength);
            AddQuad(a + dir * d0, a + dir * d1, halfNormal, static_cast<float>(from - k),
                    static_cast<float>(to - k), color, vertices, indices);
        }
        along += len;
    }
}

}  // namespace eng
