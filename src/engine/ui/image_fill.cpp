#include "engine/ui/image_fill.h"

#include <algorithm>
#include <cmath>

namespace eng {

ArtPiece LinearFill(const Rect& dst, FillMethod method, FillOrigin origin, float amount) {
    float f = Clamp01(amount);
    ArtPiece p{dst, {0, 0, 1, 1}};
    if (method == FillMethod::Horizontal) {
        p.dst.w = dst.w * f;
        p.uv.w = f;
        if (origin == FillOrigin::Right) {
            p.dst.x = dst.x + dst.w * (1 - f);
            p.uv.x = 1 - f;
        }
    } else if (method == FillMethod::Vertical) {
        p.dst.h = dst.h * f;
        p.uv.h = f;
        if (origin != FillOrigin::Top) {  // a bar growing upwards keeps the bottom of the art
            p.dst.y = dst.y + dst.h * (1 - f);
            p.uv.y = 1 - f;
        }
    }
    return p;
}

Rect LinearFillRect(const Rect& dst, FillMethod method, FillOrigin origin, float amount) {
    return LinearFill(dst, method, origin, amount).dst;
}

namespace {

// Screen angle in degrees (0 = right, 90 = down) of the direction a radial fill starts in.
float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right:
            return 0;
        case FillOrigin::Bottom:
            return 90;
        case FillOrigin::Left:
            return 180;
        case FillOrigin::Top:
            break;
    }
    return -90;
}

}  // namespace

void RadialFill(const Rect& dst, const Rect& uv, float amount, FillOrigin origin, bool clockwise, Color color,
                std::vector<Vertex>& vertices, std::vector<int>& indices) {
    float sweep = Clamp01(amount) * 360.0f;
    if (sweep <= 0 || dst.w == 0 || dst.h == 0) return;
    float hw = dst.w * 0.5f, hh = dst.h * 0.5f;
    Vec2 c{dst.x + hw, dst.y + hh};
    float start = StartAngle(origin), dir = clockwise ? 1.0f : -1.0f;

    // Between two corners the rectangle's edge is straight, so the corners and both ends of the sweep
    // are the only points the fan needs.
    std::vector<float> steps{0, sweep};
    float corner = std::atan2(std::fabs(hh), std::fabs(hw)) * kRadToDeg;
    for (float a : {corner, 180 - corner, 180 + corner, 360 - corner}) {
        float u = std::fmod(dir * (a - start), 360.0f);
        if (u < 0) u += 360.0f;
        if (u > 0 && u < sweep) steps.push_back(u);
    }
    std::sort(steps.begin(), steps.end());

    auto vertexAt = [&](Vec2 p) {
        Vec2 t{(p.x - dst.x) / dst.w, (p.y - dst.y) / dst.h};
        return Vertex{p, color, {uv.x + t.x * uv.w, uv.y + t.y * uv.h}};
    };
    int base = static_cast<int>(vertices.size());
    vertices.push_back(vertexAt(c));
    for (float u : steps) {
        float a = (start + dir * u) * kDegToRad;
        Vec2 d{std::cos(a), std::sin(a)};
        float tx = std::fabs(d.x) > 1e-6f ? std::fabs(hw / d.x) : 1e30f;
        float ty = std::fabs(d.y) > 1e-6f ? std::fabs(hh / d.y) : 1e30f;
        vertices.push_back(vertexAt(c + d * std::min(tx, ty)));
    }
    int n = static_cast<int>(steps.size());
    for (int i = 0; i + 1 < n; ++i) {
        indices.push_back(base);
        indices.push_back(base + 1 + i);
        indices.push_back(base + 2 + i);
    }
}

std::vector<ArtPiece> SlicePieces(const Rect& dst, Vec2 border, Vec2 borderUv) {
    std::vector<ArtPiece> out;
    float bx = std::clamp(border.x, 0.0f, std::fabs(dst.w) * 0.5f);
    float by = std::clamp(border.y, 0.0f, std::fabs(dst.h) * 0.5f);
    // A rectangle smaller than two borders squeezes whole corners, which keeps the outline closed.
    // Edges on whole pixels: neighbouring pieces then meet exactly, with no seam showing through.
    float xs[4] = {std::round(dst.x), std::round(dst.x + bx), std::round(dst.x + dst.w - bx),
                   std::round(dst.x + dst.w)};
    float ys[4] = {std::round(dst.y), std::round(dst.y + by), std::round(dst.y + dst.h - by),
                   std::round(dst.y + dst.h)};
    float us[4] = {0, borderUv.x, 1 - borderUv.x, 1};
    float vs[4] = {0, borderUv.y, 1 - borderUv.y, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            Rect d{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (d.w <= 0 || d.h <= 0) continue;
            out.push_back({d, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}});
        }
    return out;
}

}  // namespace eng
