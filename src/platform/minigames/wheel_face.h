#pragma once
// The prize wheel's drawn parts, made of triangles so that they turn smoothly at any angle: the face
// (coloured slots lit from the middle, white dividers, a golden rim with pegs at the slot edges, a hub)
// and the pointer at the top that flicks when a peg passes it. Both draw inside their widget's
// rectangle; the face is a circle as large as fits.

#include <vector>

#include "engine/base/math.h"
#include "engine/ui/graphic.h"

namespace plat {

class WheelFace : public eng::Graphic {
public:
    WheelFace() { raycastTarget = false; }
    int slotCount = 8;
    // Degrees clockwise (see wheel_spin.h).
    double angle = 0;
    // Slot colours, repeated round the wheel.
    std::vector<eng::Color> colours{eng::Color::Hex(0xFF5A7A), eng::Color::Hex(0xFFC23A),
                                    eng::Color::Hex(0x4AC0FF), eng::Color::Hex(0x7ADB4A)};
    eng::Color rim = eng::Color::Hex(0xF7B733);
    eng::Color rimDark = eng::Color::Hex(0xA8550E);
    eng::Color divider = eng::Color{1, 1, 1, 0.9f};

    void DrawWidget(eng::RenderContext& ctx, const eng::WidgetDraw& draw) override;
};

class WheelPointer : public eng::Graphic {
public:
    WheelPointer() { raycastTarget = false; }
    // Degrees the pointer is flicked aside (clockwise), set by the spinning wheel.
    float tilt = 0;
    eng::Color body = eng::Color::Hex(0xE8264F);
    eng::Color edge = eng::Color::Hex(0xFFE27A);

    void DrawWidget(eng::RenderContext& ctx, const eng::WidgetDraw& draw) override;
};

}  // namespace plat
