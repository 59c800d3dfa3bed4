/*
 * Builds the label and icon of a counter chip as children of a given parent, both anchored and
 * pivoted at the left middle, so x runs from the parent's left edge to the piece's own left edge.
 */
#include "scenes/counter_chip.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace counter_chip {

eng::Text* Label(eng::Object* parent, const char* name, eng::Vec2 size, eng::Vec2 at, float fontSize) {
    eng::Object* o = eng::CreateWidget(parent, name, eng::RectLayout::Fixed(size, {0, 0.5f}, {0, 0.5f}), at);
    auto* t = o->Add<eng::Text>("", fontSize);
    t->style.align = eng::HAlign::Left;
    t->style.outlineColor = eng::Color::Hex(0x2A0F4A);
    t->style.outlineWidth = 3;
    t->shrinkToFit = true;
    return t;
}

void Icon(eng::Object* parent, const char* art, float side, float x) {
    eng::Object* o =
        eng::CreateWidget(parent, "Icon", eng::RectLayout::Fixed({side, side}, {0, 0.5f}, {0, 0.5f}), {x, 0});
    o->Add<eng::Image>(art)->preserveAspect = true;
}

}  // namespace counter_chip
