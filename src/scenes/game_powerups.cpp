// The power-up part of the scene "game": boost buttons, power-up lamps with their lightning, the boost
// popups and their menu holder.

#include "scenes/game_powerups.h"

#include <string>

#include "board/square.h"
#include "engine/anim/animator.h"
#include "engine/anim/stock_clips.h"
#include "engine/core/engine.h"
#include "engine/render/particle_burst.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "play/boost.h"
#include "play/lamp.h"
#include "play/light_container_lamp.h"
#include "progress/inventory_counters.h"
#include "progress/menus/animation_manager.h"
#include "progress/menus/boost_shop.h"
#include "progress/menus/menu_manager.h"
#include "progress/menus/purchased_menu.h"
#include "scenes/canvas_at_world.h"
#include "scenes/game_board.h"

namespace game_powerups {
namespace {

using game_canvas::kPixelsPerUnit;
// Higher canvas orders draw on top: the popups at 40 lie over the buttons and lamps at 12, so an
// open popup's dim layer covers them too.
constexpr int kButtonsCanvasOrder = 12;
constexpr int kPopupCanvasOrder = 40;
// Sprite order in the world, above the pop effects (120) and the power-up visuals (60). The sparks
// of the lightning take the next order, 131.
constexpr int kLightningOrder = 130;

// The boost buttons in a column at the left edge beside the launcher (below the lowest release point, so
// pressing them never aims), clear of the pots along the bottom; the lamps in a column right of the
// launcher (world units).
constexpr float kBoostX = -3.0f;
// One row per boost button, top to bottom. The rows are 1.15 apart and a button is 1.05 high,
// which leaves a gap of 0.1; enlarge the buttons only together with this spacing.
constexpr float kBoostY[3] = {-3.9f, -5.05f, -6.2f};
constexpr float kBoostSize = 1.05f;
constexpr float kLampX = 3.42f;
constexpr float kLampTopY = -4.55f;
// Lamps are 0.7 high, so this step leaves 0.08 between neighbours.
constexpr float kLampStep = 0.78f;
constexpr float kLampSize = 0.7f;

const eng::Color kDim{0.04f, 0.02f, 0.12f, 0.6f};
const eng::Color kInk = eng::Color::Hex(0x5A2A82);
const eng::Color kOutline = eng::Color::Hex(0x0E2D5C);

// A widget centred on world point `world`, anchored to the top centre of the canvas.
eng::Object* WidgetAtWorld(eng::Object* parent, const std::string& name, eng::Vec2 world, float worldSize) {
    // Converts the world size to canvas pixels, so that the widget covers the same area as a world
    // sprite of that size.
    const float px = worldSize * kPixelsPerUnit;
    return eng::CreateWidget(parent, name, eng::RectLayout::Fixed({px, px}, {0.5f, 0}),
                             game_canvas::AtWorld(world));
}

eng::Text* AddLabel(eng::Object* parent, const std::string& name, const std::string& text, float size,
                    eng::Vec2 at, eng::Vec2 box, eng::Color colour) {
    eng::Object* o = eng::CreateWidget(parent, name, eng::RectLayout::Fixed(box), at);
    eng::Text* t = o->Add<eng::Text>(text, size, colour);
    // Keeps longer text, such as a large number, inside the box.
    t->shrinkToFit = true;
    return t;
}

// `C` is the counter component that shows the stock and must have a `label` with a `txt` link. The
// caller pairs `C` with `kind`; nothing here checks that both mean the same boost.
template <typename C>
void MakeBoostButton(eng::Object* canvas, const char* name, BoostType kind, const char* icon, float y) {
    eng::Object* o = WidgetAtWorld(canvas, name, {kBoostX, y}, kBoostSize);
    o->Add<eng::Image>("boost_button");
    eng::Button* button = o->Add<eng::Button>();
    eng::Object* picture = eng::CreateWidget(o, "Icon", eng::RectLayout::Stretch(18), {0, -3});
    picture->Add<eng::Image>(icon)->preserveAspect = true;

    // Anchor y runs from 0 at the top to 1 at the bottom: the badge sits in the bottom right
    // corner and the tick further down in the top right one. The offsets pull both inwards, where
    // negative y is up.
    eng::Object* badge = eng::CreateWidget(o, "Count", eng::RectLayout::Fixed({46, 34}, {1, 1}), {-8, -6});
    badge->Add<eng::Image>("ui_pill", eng::Color::Hex(0xFF5A36));
    eng::Text* count = AddLabel(badge, "Label", "0", 26, {0, -1}, {40, 30}, eng::Color::White());
    count->Outline(eng::Color::Hex(0x7A1A00), 3);
    C* counter = badge->Add<C>();
    // Links the text for the counter to write to; the badge reads 0 until then.
    counter->label.txt = count;

    eng::Object* tick = eng::CreateWidget(o, "Check", eng::RectLayout::Fixed({40, 40}, {1, 0}), {-6, 8});
    tick->Add<eng::Image>("boost_tick");
    tick->SetActive(false);

    Boost* boost = o->Add<Boost>();
    boost->boostType = kind;
    boost->check = tick;
    // The listener captures a Ref instead of the raw pointer and tests it at each click, so a
    // click does nothing once the component is gone.
    const eng::Ref<Boost> ref(boost);
    button->AddListener([ref] {
        if (Boost* b = ref.Get()) b->OnClickBoost();
    });
}

// The lightning of a lamp: a bolt from the lamp to the launch slot with a spray of sparks.
eng::Object* MakeLightning(eng::Engine& engine, const std::string& name, eng::Vec2 from, eng::Vec2 to,
                           eng::RectTransform* source) {
    // A free world object, not a child of the canvas: its position and length are in world units,
    // while `source` links it to the lamp's widget.
    eng::Object* o = engine.CreateObject(name);
    o->SetPosition(from);
    const float length = eng::Vec2::Distance(from, to);
    eng::Object* bolt = o->CreateChild("Bolt");
    // The sprite is centred on its object, so shifting it by half its length puts its lower end at
    // the lamp and lets it reach `length` along local y. For the top lamp at (3.42, -4.55) and a
    // launch slot at (0, -5.6) that is about 3.58 units. `to` sets only the length; no rotation is
    // set here.
    bolt->SetLocalPosition({0, length / 2});
    bolt->Add<eng::SpriteRenderer>("lightning_bolt", eng::Vec2{0.35f, length}, kLightningOrder);
    eng::ParticleBurst* sparks = o->CreateChild("Sparks")->Add<eng::ParticleBurst>();
    sparks->count = 14;
    sparks->startColor = eng::Color::Hex(0xFFF36B);
    sparks->lifetime = 0.5f;
    sparks->gravity = 0;
    sparks->sortingOrder = kLightningOrder + 1;
    LightContainerLamp* light = o->Add<LightContainerLamp>();
    light->source = source;
    o->SetActive(false);
    return o;
}

// Builds a lamp from stacked layers: socket, dimmed art, the same art as a gauge, and the glow.
// `slot` counts down from the top, 0 to 3, and `colour` is the bubble colour tied to the power.
void MakeLamp(eng::Engine& engine, eng::Object* canvas, Powerups power, ItemColor colour, const char* art,
              int slot) {
    // Slot 0 is at y = -4.55 and slot 3 at -4.55 - 3 * 0.78 = -6.89.
    const eng::Vec2 at{kLampX, kLampTopY - kLampStep * slot};
    // The name carries the enum's number, so reordering `Powerups` renames the lamps and their
    // lightning objects.
    const std::string name = std::string("Lamp") + std::to_string(static_cast<int>(power));
    eng::Object* o = WidgetAtWorld(canvas, name, at, kLampSize);
    o->Add<eng::Image>("lamp_socket");
    eng::Button* button = o->Add<eng::Button>();
    eng::Object* shade = eng::CreateWidget(o, "Empty", eng::RectLayout::Stretch(6));
    shade->Add<eng::Image>(art, eng::Color{0.35f, 0.35f, 0.4f, 0.55f})->preserveAspect = true;
    // Same art and same inset as the dimmed copy beneath, so the two line up and the rising gauge
    // seems to colour it in.
    eng::Object* fill = eng::CreateWidget(o, "Fill", eng::RectLayout::Stretch(6));
    eng::Image* gauge = fill->Add<eng::Image>(art);
    gauge->preserveAspect = true;
    gauge->fillMethod = eng::FillMethod::Vertical;
    gauge->fillOrigin = eng::FillOrigin::Bottom;
    // Starts empty. The gauge is revealed from the bottom up, so 0.5 would show the lower half of
    // the art.
    gauge->fillAmount = 0;
    eng::Object* light = eng::CreateWidget(o, "Light", eng::RectLayout::Stretch(-16));
    // The negative inset makes the glow reach 16 pixels beyond the lamp on each side; as it lies
    // on top, it must not catch the pointer.
    light->Add<eng::Image>("lamp_glow")->raycastTarget = false;

    eng::Animator* anim = o->Add<eng::Animator>();
    // Idle has no clip, so the lamp rests unchanged until the trigger "Play" starts one pulse.
    anim->AddState("Idle", nullptr);
    anim->AddState("Flash", eng::Pulse(0.35f, 0.18f).Share());
    anim->AddTransition(eng::TransitionDef("Idle", "Flash").When(eng::Condition::Trigger("Play")));
    eng::TransitionDef back("Flash", "Idle");
    // The way back has no condition: the exit time alone ends the flash, and the next trigger can
    // start it again.
    back.hasExitTime = true;
    anim->AddTransition(back);

    const eng::Object* launch = engine.Find(Square::kLaunchSlot);
    // The bolt ends at the launch slot where the launcher part placed it; without that slot the
    // launcher's standard position is used.
    const eng::Vec2 target = launch ? launch->Position() : eng::Vec2{0, game_board::kLauncherY};
    eng::Object* lightning =
        MakeLightning(engine, name + "Lightning", at, target, o->Get<eng::RectTransform>());

    Lamp* lamp = o->Add<Lamp>();
    lamp->fillRect = gauge;
    lamp->colorLamp = colour;
    lamp->light = light;
    lamp->powerup = power;
    lamp->anim = anim;
    // The lightning was built inactive and is handed over here, so the lamp holds the link needed
    // to show it.
    lamp->lightningEffect = lightning;
    const eng::Ref<Lamp> ref(lamp);
    button->AddListener([ref] {
        if (Lamp* l = ref.Get()) l->OnClick();
    });
}

// Returns the full-screen root, not the panel. The popup's component goes on the root, so
// switching the root off hides the dim layer and the panel together. Callers fetch the child by
// the name "Panel", so keep that name in step.
eng::Object* MakePopupPanel(eng::Object* canvas, const std::string& name, eng::Vec2 size) {
    eng::Object* root = eng::CreateWidget(canvas, name, eng::RectLayout::Stretch());
    root->Add<eng::Image>("", kDim);
    eng::Object* panel = eng::CreateWidget(root, "Panel", eng::RectLayout::Fixed(size), {0, -40});
    panel->Add<eng::Image>("panel");
    return root;
}

eng::Button* MakeTextButton(eng::Object* parent, const std::string& name, const char* art,
                            const std::string& text, eng::Vec2 at, eng::Vec2 size) {
    eng::Object* o = eng::CreateWidget(parent, name, eng::RectLayout::Fixed(size), at);
    o->Add<eng::Image>(art);
    eng::Button* button = o->Add<eng::Button>();
    // The label box is 40 narrower and 30 lower than the button, so a 320 x 120 button leaves 280
    // x 90 for text. A button must be larger than that margin.
    AddLabel(o, "Label", text, 44, {0, -5}, {size.x - 40, size.y - 30}, eng::Color::White())
        ->Outline(kOutline, 4);
    return button;
}

eng::Object* MakeBoostShop(eng::Object* canvas) {
    eng::Object* root = MakePopupPanel(canvas, "MenuBoostShop", {580, 600});
    eng::Object* panel = root->Find("Panel");
    BoostShop* shop = root->Add<BoostShop>();
    shop->title = AddLabel(panel, "Title", "", 52, {0, -230}, {480, 70}, kInk);
    eng::Object* icon = eng::CreateWidget(panel, "Icon", eng::RectLayout::Fixed({170, 170}), {0, -90});
    shop->icon = icon->Add<eng::Image>("boost_aim");
    shop->description = AddLabel(panel, "Description", "", 30, {0, 40}, {500, 60}, kInk);
    eng::Button* buy = MakeTextButton(panel, "Buy", "button_green", "", {0, 175}, {320, 120});
    // Gem and price share the button face: the gem covers x from -97 to -43 and the price box from
    // -40 to 100, so widening either one makes them overlap.
    eng::Object* gem = eng::CreateWidget(&buy->object(), "Gem", eng::RectLayout::Fixed({54, 54}), {-70, -6});
    gem->Add<eng::Image>("gem")->preserveAspect = true;
    shop->price = AddLabel(&buy->object(), "Price", "", 50, {30, -6}, {140, 70}, eng::Color::White());
    shop->price->Outline(eng::Color::Hex(0x1D5E12), 5);
    eng::Button* close = MakeTextButton(panel, "Close", "ui_button_grey", "X", {250, -270}, {90, 90});
    // Both listeners below copy this one Ref.
    const eng::Ref<BoostShop> ref(shop);
    buy->AddListener([ref] {
        if (BoostShop* s = ref.Get()) s->BuyBoost();
    });
    close->AddListener([ref] {
        if (BoostShop* s = ref.Get()) s->CloseMenu();
    });
    // Starts hidden; the menu manager gets the link to the root in BuildPowerups.
    root->SetActive(false);
    return root;
}

eng::Object* MakePurchased(eng::Object* canvas) {
    eng::Object* root = MakePopupPanel(canvas, "MenuPurchased", {540, 480});
    eng::Object* panel = root->Find("Panel");
    PurchasedMenu* menu = root->Add<PurchasedMenu>();
    eng::Object* icon = eng::CreateWidget(panel, "Icon", eng::RectLayout::Fixed({80, 80}), {0, -90});
    menu->icon = icon->Add<eng::Image>("boost_aim");
    menu->text = AddLabel(panel, "Text", "", 40, {0, 40}, {460, 70}, kInk);
    eng::Button* ok = MakeTextButton(panel, "Ok", "button_green", "OK", {0, 150}, {260, 110});
    const eng::Ref<PurchasedMenu> ref(menu);
    ok->AddListener([ref] {
        if (PurchasedMenu* m = ref.Get()) m->CloseMenu();
    });
    root->SetActive(false);
    return root;
}

}  // namespace

void BuildPowerups(eng::Engine& engine, eng::Scene&) {
    // Done first, so building the scene is enough to have the visuals available by name.
    RegisterPowerupTemplates(engine);

    eng::Object* buttons = &eng::CreateCanvas(engine, "CanvasPowerups", kButtonsCanvasOrder)->object();
    MakeBoostButton<ExtraSwitchBallsBoostCounter>(buttons, "BoostExtra", BoostType::ExtraSwitchBallsBoost,
                                                  "boost_extra", kBoostY[0]);
    MakeBoostButton<ColorBallBoostCounter>(buttons, "BoostColorBall", BoostType::ColorBallBoost,
                                           "boost_colorball", kBoostY[1]);
    MakeBoostButton<AimBoostCounter>(buttons, "BoostAim", BoostType::AimBoost, "boost_aim", kBoostY[2]);
    MakeLamp(engine, buttons, Powerups::FIRE, ItemColor::RED, "power_fire", 0);
    MakeLamp(engine, buttons, Powerups::GROW, ItemColor::GREEN, "power_grow", 1);
    MakeLamp(engine, buttons, Powerups::WATER, ItemColor::BLUE, "power_water", 2);
    MakeLamp(engine, buttons, Powerups::TRIPLE, ItemColor::YELLOW, "power_triple", 3);

    eng::Object* popups = &eng::CreateCanvas(engine, "CanvasBoosts", kPopupCanvasOrder)->object();
    eng::Object* shop = MakeBoostShop(popups);
    eng::Object* purchased = MakePurchased(popups);

    MenuManager* menus = MenuManager::Instance.Get();
    // Instance may still be unset while the scene is being built, so an existing manager is also
    // searched by its component. Only when both fail is one created, which avoids a second
    // manager.
    if (!menus) menus = engine.FindComponent<MenuManager>();
    if (!menus) menus = engine.CreateObject("MenuManager")->Add<MenuManager>();
    // On a manager that exists already, these links replace the popups it held before.
    menus->MenuBoostShop = shop;
    menus->MenuPurchased = purchased;
    // Both count as menus (listed while shown, closed by the back key); they move themselves.
    for (eng::Object* popup : {shop, purchased}) popup->Add<AnimationManager>()->pops = false;
}

}  // namespace game_powerups
