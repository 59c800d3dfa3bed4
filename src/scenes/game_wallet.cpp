/*
 * Builds two chips on a canvas of their own, placed by world coordinates so that they line up with
 * the launcher area. Each chip gets a background, an icon and counter components, and each counter
 * is given the text label it works with. Only the gem chip takes a button, which leads to the
 * shop.
 */
#include "scenes/game_wallet.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/inventory_counters.h"
#include "progress/lifes_add_counter.h"
#include "scenes/canvas_at_world.h"
#include "scenes/counter_chip.h"
#include "store/shop_purchases.h"

namespace game_wallet {
namespace {

constexpr int kCanvasOrder = 12;
// The chips sit just below the lowest point a shot can be aimed at, so touching them never aims.
constexpr float kChipY = -2.95f;
constexpr float kLivesX = -2.75f, kGemsX = 2.85f;
constexpr eng::Vec2 kLivesChip{230, 62}, kGemsChip{150, 62};

// The layout is anchored to the top centre of the canvas, and AtWorld turns the world point into a
// canvas position. Both chips share kChipY, so they stay level.
eng::Object* Chip(eng::Object* canvas, const char* name, float worldX, eng::Vec2 size) {
    eng::Object* chip = eng::CreateWidget(canvas, name, eng::RectLayout::Fixed(size, {0.5f, 0}),
                                          game_canvas::AtWorld({worldX, kChipY}));
    chip->Add<eng::Image>("ui_chip", eng::Color{1, 1, 1, 0.9f})->Sliced(0.48f, 30);
    return chip;
}

}  // namespace

void BuildWallet(eng::Engine& engine) {
    eng::Object* canvas = &eng::CreateCanvas(engine, "CanvasWallet", kCanvasOrder)->object();

    eng::Object* lives = Chip(canvas, "Lives", kLivesX, kLivesChip);
    counter_chip::Icon(lives, "heart", 52, 6);
    auto* count = lives->Add<LifesCounter>();
    count->label.txt = counter_chip::Label(lives, "Count", {40, 50}, {62, 0}, 36);
    // The lives chip carries two counters on one object, each with its own label: the number of
    // lives and the countdown beside it.
    auto* clock = lives->Add<LIFESAddCounter>();
    clock->label.txt = counter_chip::Label(lives, "Clock", {118, 50}, {104, 0}, 28);

    eng::Object* gems = Chip(canvas, "Gems", kGemsX, kGemsChip);
    counter_chip::Icon(gems, "gem", 52, 6);
    gems->Add<GemsCounter>()->label.txt = counter_chip::Label(gems, "Count", {80, 50}, {64, 0}, 36);
    // The gem chip opens the gem shop.
    gems->Add<eng::Button>()->AddListener([] { ShopPurchases::OpenGemShop(); });
}

}  // namespace game_wallet
