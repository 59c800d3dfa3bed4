/*
 * Draws the wheel and its pointer by collecting coloured triangles in a local Mesh and sending
 * each widget's in one call. The order in which parts are added is the paint order: later ones
 * cover the edges of earlier ones, so moving a block changes the picture. Nearly all sizes are
 * shares of the wheel's radius or the pointer's rectangle, so the drawing scales with its widget.
 * Nothing is kept between draws; the angle, slot count and tilt are read afresh.
 */
#include "platform/minigames/wheel_face.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_context.h"

namespace plat {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vertex;

// Triangles of one draw call, flat-coloured per vertex.
struct Mesh {
    std::vector<Vertex> v;
    std::vector<int> idx;
    // Multiplied into each colour as its vertex is added, so it must be set before the first Add.
    Color tint;

    int Add(Vec2 p, Color c) {
        v.push_back({p, c * tint, {0, 0}});
        return static_cast<int>(v.size()) - 1;
    }
    void Tri(int a, int b, int c) { idx.insert(idx.end(), {a, b, c}); }
    // The corners must follow the outline in order, since the two triangles share the diagonal
    // from a to c.
    void Quad(int a, int b, int c, int d) {
        Tri(a, b, c);
        Tri(a, c, d);
    }
};

// The screen point at `radius` from `centre`, `degrees` clockwise from straight up.
Vec2 At(Vec2 centre, float radius, double degrees) {
    const double r = degrees * eng::kDegToRad;
    // Screen y grows downwards, hence the minus on the cosine: 0 degrees is above the centre and
    // 90 is to its right.
    return {centre.x + radius * static_cast<float>(std::sin(r)),
            centre.y - radius * static_cast<float>(std::cos(r))};
}

Color Lighter(Color c, float t) {
    // White takes the alpha of c, so blending changes the colour but not the transparency.
    return Color::Lerp(c, Color::White().WithAlpha(c.a), t);
}

Color Darker(Color c, float t) {
    return Color::Lerp(c, Color::Black().WithAlpha(c.a), t);
}

// A ring between two radii, shaded from `inner` to `outer`.
void Ring(Mesh& m, Vec2 centre, float r0, float r1, Color inner, Color outer, int segments) {
    for (int i = 0; i < segments; ++i) {
        // One segment's end angle is the next one's start, so the ring closes without gaps.
        const double a0 = 360.0 * i / segments, a1 = 360.0 * (i + 1) / segments;
        m.Quad(m.Add(At(centre, r0, a0), inner), m.Add(At(centre, r1, a0), outer),
               m.Add(At(centre, r1, a1), outer), m.Add(At(centre, r0, a1), inner));
    }
}

// A disc shaded from `middle` to `edge`.
void Disc(Mesh& m, Vec2 centre, float radius, Color middle, Color edge, int segments) {
    const int c = m.Add(centre, middle);
    for (int i = 0; i < segments; ++i)
        m.Tri(c, m.Add(At(centre, radius, 360.0 * i / segments), edge),
              m.Add(At(centre, radius, 360.0 * (i + 1) / segments), edge));
}

}  // namespace

void WheelFace::DrawWidget(eng::RenderContext& ctx, const eng::WidgetDraw& draw) {
    const eng::Rect r = draw.frame.ScreenRect();
    const float outer = std::min(r.w, r.h) * 0.5f;
    // Below, slotCount is a divisor and colours.size() a modulus, so neither may be zero.
    if (outer <= 2 || slotCount < 1 || colours.empty()) return;
    const Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    const float face = outer * 0.88f, hub = outer * 0.17f;
    Mesh m;
    m.tint = draw.tint;
    // A soft shadow under the wheel, then the rim.
    Disc(m, {centre.x, centre.y + outer * 0.05f}, outer * 1.01f, Color{0, 0, 0, 0.35f}, Color{0, 0, 0, 0},
         64);
    // Begins slightly inside the face radius; the slots painted later cover the overlap, leaving
    // no gap between them and the rim.
    Ring(m, centre, face * 0.98f, outer, rimDark, rim, 96);
    Ring(m, centre, outer * 0.955f, outer, Lighter(rim, 0.35f), rimDark, 96);

    const double width = 360.0 / slotCount;
    // Keeps the circle at about 96 steps in total: 8 slots get 12 each, while 40 slots would get 2
    // and are raised to 4.
    const int steps = std::max(4, 96 / slotCount);
    for (int s = 0; s < slotCount; ++s) {
        const Color base = colours[static_cast<size_t>(s) % colours.size()];
        // With 8 slots and angle 0, slot 2 starts at 90 degrees, on the right; a growing angle
        // carries it clockwise.
        const double from = angle + s * width;
        // Each slot has its own centre vertex because the light middle takes that slot's colour.
        const int c = m.Add(centre, Lighter(base, 0.55f));
        for (int k = 0; k < steps; ++k) {
            const double a0 = from + width * k / steps, a1 = from + width * (k + 1) / steps;
            m.Tri(c, m.Add(At(centre, face, a0), Darker(base, 0.08f)),
                  m.Add(At(centre, face, a1), Darker(base, 0.08f)));
        }
    }
    // Dividers and pegs at the slot edges.
    const float half = std::max(1.5f, outer * 0.012f);
    // A separate pass after all slots, otherwise the next slot would paint over half of the
    // divider before it.
    for (int s = 0; s < slotCount; ++s) {
        const double a = angle + s * width;
        const Vec2 in = At(centre, hub, a), out = At(centre, face, a);
        // A step of `half` pixels at right angles to the divider, used on both sides, so the line
        // is at least 3 pixels wide.
        const Vec2 side = At({0, 0}, half, a + 90);
        m.Quad(m.Add(in - side, divider), m.Add(out - side, divider), m.Add(out + side, divider),
               m.Add(in + side, divider));
        // Midway across the rim, at 0.94 of the outer radius.
        const Vec2 peg = At(centre, (face + outer) * 0.5f, a);
        Disc(m, {peg.x, peg.y + outer * 0.008f}, outer * 0.04f, Color{0, 0, 0, 0.3f}, Color{0, 0, 0, 0}, 12);
        Disc(m, peg, outer * 0.032f, Color::White(), Color::Hex(0xE0C27A), 12);
    }
    // The hub: a golden boss with a shine.
    Disc(m, centre, hub * 1.12f, rimDark, rimDark, 32);
    // Smaller than the dark disc before it, which stays visible as a border and hides the
    // dividers' inner ends.
    Disc(m, centre, hub, Lighter(rim, 0.6f), rim, 32);
    Disc(m, {centre.x - hub * 0.3f, centre.y - hub * 0.35f}, hub * 0.32f, Color{1, 1, 1, 0.8f},
         Color{1, 1, 1, 0}, 16);
    ctx.DrawTriangles("", 0, m.v, m.idx);
}

void WheelPointer::DrawWidget(eng::RenderContext& ctx, const eng::WidgetDraw& draw) {
    const eng::Rect r = draw.frame.ScreenRect();
    if (r.w <= 2 || r.h <= 2) return;
    // A drop pointing down, hinged at its top middle; `tilt` swings its tip.
    const Vec2 hinge{r.x + r.w * 0.5f, r.y + r.h * 0.3f};
    const double t = tilt * eng::kDegToRad;
    // Rotates a point about the hinge; with y downwards a positive tilt is clockwise, so the tip
    // hanging below moves left.
    auto turn = [&](Vec2 p) {
        const Vec2 d = p - hinge;
        const float c = static_cast<float>(std::cos(t)), s = static_cast<float>(std::sin(t));
        return Vec2{hinge.x + d.x * c - d.y * s, hinge.y + d.x * s + d.y * c};
    };
    Mesh m;
    m.tint = draw.tint;
    const float w = r.w * 0.5f;
    const Vec2 tip{hinge.x, r.y + r.h}, left{hinge.x - w, hinge.y}, right{hinge.x + w, hinge.y};
    // The golden edge, then the red body inside it, then a round cap over the hinge.
    m.Tri(m.Add(turn(left + Vec2{-3, -2}), edge), m.Add(turn(right + Vec2{3, -2}), edge),
          m.Add(turn(tip + Vec2{0, 5}), edge));
    // The three corner colours blend across the body, lighter at the left and darker at the tip.
    m.Tri(m.Add(turn(left), Lighter(body, 0.25f)), m.Add(turn(right), body),
          m.Add(turn(tip), Darker(body, 0.3f)));
    // Centred on the hinge, so the cap needs no turning.
    Disc(m, hinge, w * 0.62f, edge, Darker(edge, 0.25f), 24);
    Disc(m, hinge, w * 0.36f, Lighter(body, 0.3f), body, 20);
    ctx.DrawTriangles("", 0, m.v, m.idx);
}

}  // namespace plat
