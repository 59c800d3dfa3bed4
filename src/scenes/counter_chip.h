#pragma once
// The pieces of the lives and gems chips that the map and the game scene share: the outlined number label
// and the icon at the chip's left end.

#include "engine/base/math.h"

namespace eng {
class Object;
class Text;
}  // namespace eng

namespace counter_chip {
// A left-aligned, outlined label of `size` at `at` (from the parent's left middle) that shrinks to fit.
eng::Text* Label(eng::Object* parent, const char* name, eng::Vec2 size, eng::Vec2 at, float fontSize);
// A square icon of `side` pixels, `x` from the parent's left edge, keeping its art's aspect.
void Icon(eng::Object* parent, const char* art, float side, float x);
}  // namespace counter_chip
