/*
 * Draws a symbol for a bubble's colour, on the bubble and at the end of the aim line. Each
 * component works out the wanted art anew in LateUpdate through the ArtFor functions, then updates
 * its child picture or hides it. No change events are needed, so a new colour, a new launch bubble
 * or a switched setting shows by itself.
 */
#include "play/color_symbols.h"

#include "board/ball.h"
#include "board/square.h"
#include "core/item_kind.h"
#include "engine/core/engine.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/store.h"
#include "play/draw_line_optimal.h"
#include "play/mainscript.h"

namespace color_symbols {

// Callers treat nullptr as "hide the symbol", so a colour added without a case here simply shows
// none.
const char* ArtFor(ItemColor color) {
    switch (color) {
        case ItemColor::BLUE:
            return "symbol_blue";
        case ItemColor::GREEN:
            return "symbol_green";
        case ItemColor::RED:
            return "symbol_red";
        case ItemColor::VIOLET:
            return "symbol_violet";
        case ItemColor::YELLOW:
            return "symbol_yellow";
        case ItemColor::ORANGE:
            return "symbol_orange";
        default:
            return nullptr;
    }
}

// The item type is checked before the colour, so a kind of another type gets no symbol even when
// its colour field holds a real colour.
const char* ArtFor(const ItemKind* kind) {
    if (!kind) return nullptr;
    switch (kind->itemType) {
        case ItemTypes::Simple:
        case ItemTypes::Cub:
        case ItemTypes::Breakable:
            return ArtFor(kind->color);
        default:
            return nullptr;
    }
}

}  // namespace color_symbols

namespace {

// Applied to the symbol's size: at the default 0.34 a pet's symbol is 0.34 * 0.6 = 0.204 wide.
constexpr float kPetScale = 0.6f;
constexpr eng::Vec2 kPetCorner{0.19f, -0.19f};

// The symbol picture under `parent`, made on first use.
eng::SpriteRenderer* SymbolPicture(eng::Ref<eng::SpriteRenderer>& ref, eng::Object& parent, float size) {
    // The child is reused while it exists, and a new one is made if it has gone. Size counts only
    // at creation here; ColorSymbol sets it again each frame.
    if (eng::SpriteRenderer* existing = ref.Get()) return existing;
    eng::Object* child = parent.CreateChild("Symbol");
    eng::SpriteRenderer* picture = child->Add<eng::SpriteRenderer>("", eng::Vec2{size, size});
    ref = picture;
    return picture;
}

// Only makes the picture invisible; the child stays for the next time, and nothing is created just
// to be hidden.
void Hide(eng::Ref<eng::SpriteRenderer>& ref) {
    if (eng::SpriteRenderer* picture = ref.Get()) picture->visible = false;
}

}  // namespace

void ColorSymbol::LateUpdate() {
    // The switch first: it is off for most players, and then nothing else needs looking up.
    if (!color_symbols::OnThisFrame(engine())) {
        Hide(symbol_);
        return;
    }
    const Ball* ball = object().Get<Ball>();
    const eng::SpriteRenderer* bubble = ball ? ball->Picture() : nullptr;
    const char* art = ball ? color_symbols::ArtFor(ball->itemKind) : nullptr;
    // Past this test ball and its itemKind are both set, since art comes out non-null only for a
    // real kind; the pet check below relies on that.
    if (!art || !bubble || !bubble->visible) {
        Hide(symbol_);
        return;
    }
    eng::SpriteRenderer* symbol = SymbolPicture(symbol_, object(), size);
    if (symbol->art != art) symbol->art = art;
    // On a pet the symbol sits small at the cage's lower right, clear of the pet's face.
    const bool pet = ball->itemKind->itemType == ItemTypes::Cub;
    symbol->size = pet ? eng::Vec2{size * kPetScale, size * kPetScale} : eng::Vec2{size, size};
    symbol->object().SetLocalPosition(pet ? kPetCorner : eng::Vec2{});
    // Taken from the bubble each frame, so the symbol stays one step above its picture when the
    // order changes, and fades with it.
    symbol->sortingOrder = bubble->sortingOrder + 1;
    symbol->color.a = bubble->color.a;
    symbol->visible = true;
}

void AimLineSymbol::LateUpdate() {
    const DrawLineOptimal* line = object().Get<DrawLineOptimal>();
    const eng::LineRenderer* main = line ? line->vectorLines[0].Get() : nullptr;
    const mainscript* session = mainscript::Instance.Get();
    const eng::Object* slot = session ? session->boxCatapult.Get() : nullptr;
    const Square* square = slot ? slot->Get<Square>() : nullptr;
    const Ball* launch = square ? square->Busy() : nullptr;
    const char* art = launch ? color_symbols::ArtFor(launch->itemKind) : nullptr;
    // The empty check also protects points.back() below, which needs at least one point.
    if (!art || !main || main->width <= 0 || main->points.empty() || !color_symbols::OnThisFrame(engine())) {
        Hide(symbol_);
        return;
    }
    eng::SpriteRenderer* symbol = SymbolPicture(symbol_, object(), size);
    if (symbol->art != art) symbol->art = art;
    symbol->sortingOrder = sortingOrder;
    // The last point is used as a world position, so the symbol follows the tip of the line as the
    // aim moves.
    symbol->object().SetPosition(main->points.back());
    symbol->visible = true;
}
