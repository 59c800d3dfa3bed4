#include "scenes/map_bonus.h"

#include "engine/anim/animator.h"
#include "engine/anim/stock_clips.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/bonus/reward_popup_controller.h"
#include "scenes/menu_widgets.h"
#include "scenes/scene_menus.h"

namespace map_bonus {
namespace mw = menu_widgets;
namespace {

// The bonus buttons sit on the left edge between the offer and more-games buttons and under them (canvas
// pixels from the top-left corner).
constexpr float kButtonX = 82;
constexpr float kButtonSize = 124;

}  // namespace

eng::Object* MapButton(eng::Object* hud, const char* name, const char* art, float top,
                       eng::Object** caption) {
    eng::Object* o = eng::CreateWidget(hud, name, eng::RectLayout::Fixed({kButtonSize, kButtonSize}, {0, 0}),
                                       {kButtonX, top});
    auto* image = o->Add<eng::Image>(art);
    image->preserveAspect = true;
    eng::Text* text =
        mw::Label(o, "Caption", "", 28, {0, kButtonSize * 0.56f}, {160, 40}, eng::Color::White());
    text->Outline(eng::Color::Hex(0x1E1A5C), 5);
    if (caption) *caption = &text->object();
    return o;
}

// Finger hints pulse for this long each time they show, then rest: a map left alone stops being drawn.
constexpr float kFingerSettleSeconds = 6.0f;

eng::Object* Finger(eng::Object* parent, const char* name, float x, float y, float size) {
    eng::Object* finger = mw::Picture(parent, name, "hint_finger", {x, y}, {size, size * 1.2f});
    eng::Animator* pulse = finger->Add<eng::Animator>();
    pulse->settleAfter = kFingerSettleSeconds;
    pulse->AddClip(eng::Pulse(0.9f, 0.14f).Build());
    return finger;
}

void BuildBonus(eng::Engine& engine) {
    eng::Object* hud = engine.Find("CanvasMap");
    if (!hud) hud = &eng::CreateCanvas(engine, "CanvasMap", 20)->object();
    eng::Object* menus = scene_menus::MenusCanvas(engine);
    BuildWheel(hud, menus);
    BuildChest(hud, menus);
    engine.CreateObject("RewardPopupController")->Add<RewardPopupController>();
}

}  // namespace map_bonus
