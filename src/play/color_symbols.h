#pragma once
// Colour-blind symbols: a setting of its own (progress/color_symbols_setting.h) that draws a distinct white
// symbol on every bubble colour. ColorSymbol sits on a bubble and shows the symbol of its kind's colour on a
// child picture above the bubble's own; AimLineSymbol sits on the aim line and shows the launch bubble's
// symbol at the line's end. Both only draw: the board rules never see the symbols. Main thread only.

#include <string>

#include "core/item_enums.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "progress/color_symbols_setting.h"

namespace eng {
class SpriteRenderer;
}  // namespace eng
class ItemKind;

namespace color_symbols {

// The symbol art of a bubble colour ("symbol_blue", …), or nullptr for a colour without one (random,
// Unbreakable).
const char* ArtFor(ItemColor color);
// The symbol art of a kind: plain bubbles, pets and shells of a colour; nullptr for the rest (stones,
// power-up bubbles, bubbles of a colour still to be drawn) and for no kind.
const char* ArtFor(const ItemKind* kind);

}  // namespace color_symbols

// On a bubble: keeps a child picture "Symbol" showing the symbol of the bubble's colour while the setting
// is on and the bubble's picture shows (on a pet smaller, at the cage's lower right, clear of the face);
// the child is made when first needed.
class ColorSymbol : public eng::Component {
public:
    // World size of the symbol, a little under the bubble's picture.
    float size = 0.34f;
    void LateUpdate() override;

private:
    eng::Ref<eng::SpriteRenderer> symbol_;
};

// On the aim line's object (with DrawLineOptimal): a symbol of the launch bubble's colour at the end of
// the main line, while the line shows and the setting is on.
class AimLineSymbol : public eng::Component {
public:
    float size = 0.6f;
    int sortingOrder = 4;
    void LateUpdate() override;

private:
    eng::Ref<eng::SpriteRenderer> symbol_;
};
