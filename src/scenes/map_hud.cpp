// The counters at the top of the map: lives with the refill countdown on the left, gems on the right.

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/inventory_counters.h"
#include "progress/lifes_add_counter.h"
#include "scenes/counter_chip.h"
#include "scenes/map_scene.h"
#include "store/shop_purchases.h"

namespace map_scene {
namespace {

constexpr int kCanvasOrder = 20;
constexpr float kBarHeight = 124;
constexpr float kChipTop = 26;
constexpr float kChipSide = 20;
constexpr eng::Vec2 kLivesChip{250, 72}, kGemsChip{170, 72};

eng::Object* Chip(eng::Object* canvas, const char* name, eng::Vec2 size, float anchorX) {
    const float x = anchorX < 0.5f ? kChipSide : -kChipSide;
    eng::Object* chip = eng::CreateWidget(
        canvas, name, eng::RectLayout::Fixed(size, {anchorX, 0}, {anchorX, 0}), {x, kChipTop});
    chip->Add<eng::Image>("ui_chip", eng::Color{1, 1, 1, 0.92f})->Sliced(0.48f, 34);
    return chip;
}

}  // namespace

void BuildMapHud(eng::Engine& engine) {
    eng::Object* canvas = &eng::CreateCanvas(engine, "CanvasMap", kCanvasOrder)->object();
    // The bar the game scene wears too: points scroll away under it instead of under loose chips.
    eng::CreateWidget(canvas, "TopBar", eng::RectLayout::TopStretch(kBarHeight))->Add<eng::Image>("top_bar");

    eng::Object* lives = Chip(canvas, "Lives", kLivesChip, 0);
    counter_chip::Icon(lives, "heart", 60, 8);
    lives->Add<LifesCounter>()->label.txt = counter_chip::Label(lives, "Count", {44, 56}, {72, 0}, 40);
    lives->Add<LIFESAddCounter>()->label.txt = counter_chip::Label(lives, "Clock", {120, 56}, {118, 0}, 30);

    eng::Object* gems = Chip(canvas, "Gems", kGemsChip, 1);
    counter_chip::Icon(gems, "gem", 60, 8);
    gems->Add<GemsCounter>()->label.txt = counter_chip::Label(gems, "Count", {88, 56}, {74, 0}, 40);
    // The gem chip opens the gem shop.
    gems->Add<eng::Button>()->AddListener([] { ShopPurchases::OpenGemShop(); });
}

}  // namespace map_scene
