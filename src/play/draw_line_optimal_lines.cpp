// DrawLineOptimal: the three line objects — creating, drawing, hiding and scrolling their texture.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/line_renderer.h"
#include "play/draw_line_optimal.h"

namespace {

// The scrolling offset starts again at 0 once it has run this far (a whole number of repeats).
constexpr float kOffsetWrap = -10.0f;

}  // namespace

eng::LineRenderer* DrawLineOptimal::CreateLine(int num, eng::Color color) {
    eng::Object* o = engine().CreateObject("AimLine" + std::to_string(num), &object());
    eng::LineRenderer* line = o->Add<eng::LineRenderer>();
    // A new line is a two-point placeholder; it stays hidden until it is first drawn.
    line->points = {{0, 0}, {1, 1}};
    line->width = 0;
    line->color = color;
    line->art = lineTexture;
    line->tileLength = tileLength;
    line->sortingOrder = sortingOrder;
    line->textureOffset = -textureOffset;
    vectorLines[num] = line;
    return line;
}

void DrawLineOptimal::InitLines() {
    for (int i = 0; i < kLines; ++i)
        if (!vectorLines[i]) CreateLine(i, eng::Color::White());
}

void DrawLineOptimal::DrawAimLine(eng::Vec2* waypoints_, int num) {
    if (num < 0 || num >= kLines) return;
    points.assign(waypoints_, waypoints_ + 3);
    eng::LineRenderer* line = vectorLines[num].Get();
    if (!line) line = CreateLine(num, col);
    line->points = points;
    const float width = LineWorldWidth();
    if (line->width != width) line->width = width;
    line->color = col;
}

void DrawLineOptimal::AnimateLine(int num) {
    if (num < 0 || num >= kLines || !vectorLines[num]) return;
    textureOffset -= engine().clock().DeltaTime() * moveSpeed;
    if (textureOffset < kOffsetWrap) textureOffset = 0;
    // One texture for all lines: every line shows the shared offset. The engine's offset runs forwards
    // from the first point, so the dots flow from the launcher towards the target.
    for (const eng::Ref<eng::LineRenderer>& line : vectorLines)
        if (line) line->textureOffset = -textureOffset;
}

void DrawLineOptimal::HidePoints(int num) {
    if (num < 0 || num >= kLines) return;
    if (eng::LineRenderer* line = vectorLines[num].Get()) line->width = 0;
}

void DrawLineOptimal::HideAllPoints() {
    for (int i = 0; i < kLines; ++i) HidePoints(i);
}

bool DrawLineOptimal::LineShown(int num) const {
    const eng::LineRenderer* line = vectorLines[num].Get();
    return line && line->width > 0;
}
