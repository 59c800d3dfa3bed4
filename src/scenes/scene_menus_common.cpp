// The menus every scene has: pre-play, lives shop, settings, the later features' menus, loading.

#include <string>

#include "core/level_editor_base.h"
#include "engine/anim/animator.h"
#include "engine/anim/stock_clips.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/inventory_counters.h"
#include "progress/map/levels_map.h"
#include "progress/menus/animation_manager.h"
#include "progress/menus/button_hints.h"
#include "progress/menus/menu_manager.h"
#include "progress/menus/menu_screens.h"
#include "progress/menus/screen_decorations.h"
#include "progress/menus/sound_switches.h"
#include "progress/menus/symbols_switch.h"
#include "progress/once_counters.h"
#include "rewards/achievements/offlineleadboard.h"
#include "scenes/menu_widgets.h"
#include "scenes/scene_menus.h"

namespace scene_menus {
namespace mw = menu_widgets;
namespace {

// The map bar's buttons (canvas pixels from the centre) and the level hint under the marker (world units;
// drawn above the points and the marker).
constexpr eng::Vec2 kMapSettingsAt{-290, 560};
// Mirrors the settings button. On the 720×1280 canvas a 100-pixel button here ends at 340 of 360
// sideways and at 610 of 640 downwards.
constexpr eng::Vec2 kMapLivesAt{290, 560};
// World y grows upwards, unlike canvas y, so the negative value puts the finger below the marker.
constexpr eng::Vec2 kHintOnMarker{0.35f, -0.3f};
constexpr int kHintOrder = 16;

// Three star slots (empty star with the star on it) across `panel` at height `y`; returns the stars.
void StarRow(eng::Object* panel, float y, eng::Ref<eng::Object> (&stars)[3]) {
    // The middle slot is larger and sits 30 pixels higher: with `y` at -170 the slots stand at
    // -150, -180 and -150.
    const float xs[3] = {-150, 0, 150}, dy[3] = {20, -10, 20}, sizes[3] = {120, 150, 120};
    for (int i = 0; i < 3; ++i) {
        eng::Object* slot = mw::Picture(panel, "StarSlot" + std::to_string(i + 1), "star_empty",
                                        {xs[i], y + dy[i]}, {sizes[i], sizes[i]});
        // The star stretches over its slot, so it takes the slot's size, and it starts hidden so
        // that a new row shows empty slots. The refs returned in `stars` are the handles for
        // turning single stars on.
        eng::Object* star = eng::CreateWidget(slot, "Star", eng::RectLayout::Stretch());
        star->Add<eng::Image>("star")->raycastTarget = false;
        star->SetActive(false);
        stars[i] = star;
    }
}

// The counter type chooses which amount the badge shows. Any type works that is a component with a
// `label.txt` taking a text; the "0" is just what the label holds until the counter writes to it.
template <typename CounterT>
void BoostChip(eng::Object* panel, const std::string& name, const char* art, float x, float y) {
    eng::Object* chip = mw::Picture(panel, name, "boost_button", {x, y}, {120, 120});
    mw::Picture(chip, "Icon", art, {0, 0}, {84, 84});
    // The count badge of the play screen's boost buttons.
    eng::Object* badge = eng::CreateWidget(chip, "Badge", eng::RectLayout::Fixed({56, 42}), {38, 40});
    badge->Add<eng::Image>("ui_pill", eng::Color::Hex(0xFF5A36))->raycastTarget = false;
    auto* count = badge->Add<CounterT>();
    count->label.txt = mw::Label(badge, "Count", "0", 30, {0, -1}, {48, 36}, eng::Color::White());
    count->label.txt->Outline(eng::Color::Hex(0x7A1A00), 3);
}

// The panel is filled from top to bottom: ribbon, stars at -170, boosts at 50, best score at 133,
// play button at 215. The best-score slot ends at 153 and the button starts at 155, so neither can
// grow without moving the other.
AnimationManager* BuildMenuPlay(eng::Object* canvas) {
    AnimationManager* menu = mw::Menu(canvas, "MenuPlay", "Level 1", {600, 660});
    eng::Object* panel = mw::Panel(*menu);
    MenuPlay* play = menu->object().Add<MenuPlay>();
    // Takes the title that mw::Menu made, found by its path, so the "Level 1" passed above is only
    // the first text. The result is used unchecked: renaming the ribbon or its title in the menu
    // builder would break this line.
    play->levelLabel = panel->Find("Ribbon/Title")->Get<eng::Text>();
    StarRow(panel, -170, play->stars);
    mw::Label(panel, "BoostsTitle", "Your boosts", 34, {0, -50}, {440, 50});
    BoostChip<ExtraSwitchBallsBoostCounter>(panel, "BoostExtra", "boost_extra", -150, 50);
    BoostChip<ColorBallBoostCounter>(panel, "BoostColorBall", "boost_colorball", 0, 50);
    BoostChip<AimBoostCounter>(panel, "BoostAim", "boost_aim", 150, 50);
    mw::Button(*menu, panel, "Play", "button_green", "Play", {0, 215}, {340, 120}, "Play",
               [](AnimationManager& m) { m.Play(); });
    // The level's best score over the play button.
    eng::Object* slot = eng::CreateWidget(panel, "Slot", eng::RectLayout::Fixed({360, 40}), {0, 133});
    mw::Label(slot, "Caption", "Best score", 26, {-70, 0}, {180, 36}, eng::Color::Hex(0x9A7AB8));
    mw::Label(slot, "Score", "", 30, {90, 0}, {150, 36});
    // Added after "Slot" and its empty "Score" label exist under the same panel; keep those names
    // and this order when changing the block.
    panel->Add<Offlineleadboard>();
    mw::CloseButton(*menu);
    return menu;
}

// The refill for gems is visible from the start, while the video button and its tick are built
// inactive.
AnimationManager* BuildLifeShop(eng::Object* canvas) {
    AnimationManager* menu = mw::Menu(canvas, "MenuLifeShop", "More lives", {580, 700});
    eng::Object* panel = mw::Panel(*menu);
    mw::Picture(panel, "Heart", "heart", {0, -140}, {150, 150});
    mw::Label(panel, "Text", "Refill all your lives\nand keep playing!", 34, {0, 10}, {480, 100});
    // ButtonOn is used instead of Button because BuyLife needs the clicked object as well as the
    // menu. That object is the one that gets PriceRefillCounter below. The button has no text of
    // its own, since the gem and the price take its place.
    eng::Object* buy = &mw::ButtonOn(*menu, panel, "Refill", "button_green", "", {0, 130}, {330, 120},
                                     "BuyLife", [](AnimationManager& m, eng::Object& b) { m.BuyLife(b); })
                            ->object();
    mw::Picture(buy, "Gem", "gem", {-70, -6}, {56, 56});
    eng::Text* price = mw::Label(buy, "Price", "12", 50, {30, -6}, {140, 70}, eng::Color::White());
    price->Outline(mw::kGreenOutline, 5);
    // The counter is given the price label, so the "12" above is a starting text and not the place
    // to change the price.
    buy->Add<PriceRefillCounter>()->label.txt = price;
    // The refill for a video shows only while a rewarded video is ready (AnimationManager::OnEnable).
    mw::Picture(panel, "KliszaAnimowana", "boost_tick", {200, 255}, {56, 56})->SetActive(false);
    // The button spans -160 to 160 and the tick beside it starts at 172, so the two do not overlap
    // when both are shown.
    mw::Button(*menu, panel, "Video", "button_blue", "Watch a video", {0, 255}, {320, 90}, "ShowAds",
               [](AnimationManager& m) { m.ShowAds(); })
        ->object()
        .SetActive(false);
    mw::CloseButton(*menu);
    return menu;
}

// A row of the settings: a name and the switch. The switch draws its blue face and icon behind a
// see-through button whose first child is the off mark.
void SettingsSwitch(AnimationManager& menu, eng::Object* panel, const char* name, const char* art,
                    const char* label, float y, bool sound) {
    // The row takes its object name from the switch, "SoundOnRow" for "SoundOn", so the row and
    // the button inside it stay distinct when searched by name.
    eng::Object* row =
        eng::CreateWidget(panel, std::string(name) + "Row", eng::RectLayout::Fixed({480, 120}), {0, y});
    mw::Label(row, "Name", label, 44, {-90, 0}, {240, 70});
    const eng::Vec2 at{150, 0}, size{130, 116};
    eng::CreateWidget(row, "Face", eng::RectLayout::Fixed(size), at)->Add<eng::Image>("button_blue");
    mw::Picture(row, "Icon", art, {at.x, at.y - 6}, {72, 72});
    // One builder serves both switches: `sound` picks the action's name here and, copied into the
    // handler, the method called on a click.
    eng::Button* button = mw::ButtonOn(menu, row, name, "", "", at, size, sound ? "SoundOff" : "MusicOff",
                                       [sound](AnimationManager& m, eng::Object& b) {
                                           // Looked up at click time, so the mark can be added
                                           // after the handler is made. It must stay the button's
                                           // first child: anything put under the button before it
                                           // would be passed to SoundOff or MusicOff in its place.
                                           eng::Object* off = b.Child(0);
                                           if (!off) return;
                                           if (sound)
                                               m.SoundOff(*off);
                                           else
                                               m.MusicOff(*off);
                                       });
    eng::Object* on = &button->object();
    // Alpha 0 hides the button's own image but keeps the component, so the face and icon built
    // before it show through.
    on->Get<eng::Image>()->color = eng::Color{1, 1, 1, 0};
    // Hidden at first, which reads as switched on. AudioSettingsUI is added only once the mark is
    // in place.
    mw::Picture(on, "Off", "mark_off", {0, -6}, {96, 96})->SetActive(false);
    on->Add<AudioSettingsUI>();
}

// The colour-blind symbols row: the same switch, its icon a symbol of the bubbles.
void SymbolsSwitch(AnimationManager& menu, eng::Object* panel, float y) {
    // Kept apart from SettingsSwitch because its click goes to symbols_switch::Toggle with the
    // menu's engine, and its state component is SymbolsSettingUI. The layout numbers are repeated
    // here, so change the rows together to keep the switches aligned.
    eng::Object* row = eng::CreateWidget(panel, "SymbolsOnRow", eng::RectLayout::Fixed({480, 120}), {0, y});
    mw::Label(row, "Name", "Symbols", 44, {-90, 0}, {240, 70});
    const eng::Vec2 at{150, 0}, size{130, 116};
    eng::CreateWidget(row, "Face", eng::RectLayout::Fixed(size), at)->Add<eng::Image>("button_blue");
    mw::Picture(row, "Icon", "symbol_yellow", {at.x, at.y - 6}, {64, 64});
    eng::Button* button = mw::ButtonOn(menu, row, "SymbolsOn", "", "", at, size, "ColorSymbols",
                                       [](AnimationManager& m, eng::Object& b) {
                                           // The same first-child rule as in the audio rows:
                                           // without a mark the click does nothing.
                                           if (eng::Object* off = b.Child(0))
                                               symbols_switch::Toggle(m.engine(), *off);
                                       });
    eng::Object* on = &button->object();
    on->Get<eng::Image>()->color = eng::Color{1, 1, 1, 0};
    mw::Picture(on, "Off", "mark_off", {0, -6}, {96, 96})->SetActive(false);
    on->Add<SymbolsSettingUI>();
}

AnimationManager* BuildSettings(eng::Object* canvas) {
    AnimationManager* menu = mw::Menu(canvas, "MenuSettings", "Settings", {560, 760});
    eng::Object* panel = mw::Panel(*menu);
    // Rows are 120 high and 140 apart, at -170, -30 and 110, which leaves 20 pixels between them.
    // A fourth row at 250 would cover the version label at 260.
    SettingsSwitch(*menu, panel, "SoundOn", "icon_sound", "Sound", -170, true);
    SettingsSwitch(*menu, panel, "MusicOn", "icon_music", "Music", -30, false);
    SymbolsSwitch(*menu, panel, 110);
    // The label is created empty and its text is left to VersionLabel.
    VersionLabel* version = panel->Add<VersionLabel>();
    version->versionText =
        mw::Label(panel, "Version", "", 28, {0, 260}, {400, 40}, eng::Color::Hex(0x9A7AB8));
    mw::CloseButton(*menu);
    return menu;
}

// A menu that a later feature fills: its title, one line and a working close button.
AnimationManager* BuildLater(eng::Object* canvas, const char* name, const char* title, const char* text) {
    AnimationManager* menu = mw::Menu(canvas, name, title, {560, 440});
    mw::Label(mw::Panel(*menu), "Text", text, 34, {0, 20}, {460, 160});
    mw::CloseButton(*menu);
    return menu;
}

// The popup of a reward paid by a video: its "Icons" hold the gems (0) and lives (1) pictures, of which
// the pay-out shows one.
AnimationManager* BuildRewardPopup(eng::Object* canvas) {
    AnimationManager* menu = mw::Menu(canvas, "RewardPopup", "Reward", {560, 480});
    eng::Object* panel = mw::Panel(*menu);
    eng::Object* icons = eng::CreateWidget(panel, "Icons", eng::RectLayout::Fixed({150, 150}), {0, -60});
    // Both pictures fill the same spot, so showing one means hiding the other. Gems are visible by
    // default. Swapping these two lines would swap the indexes the pay-out uses.
    mw::Picture(icons, "Gems", "gem", {0, 0}, {150, 150});
    mw::Picture(icons, "Lifes", "heart", {0, 0}, {150, 150})->SetActive(false);
    mw::Label(panel, "Text", "Thanks for watching!", 34, {0, 70}, {460, 80});
    // This popup gets no corner close button; OK closes it through CloseMenu.
    mw::Button(*menu, panel, "Ok", "button_green", "OK", {0, 160}, {240, 100}, "CloseMenu",
               [](AnimationManager& m) { m.CloseMenu(); });
    return menu;
}

// Built like the reward popup, with OK as its closing button and no corner one.
AnimationManager* BuildCongratulations(eng::Object* canvas) {
    AnimationManager* menu = mw::Menu(canvas, "CongratulationsMenu", "Well done!", {580, 520});
    eng::Object* panel = mw::Panel(*menu);
    mw::Picture(panel, "Star", "star", {0, -80}, {150, 150});
    mw::Label(panel, "Text", "You have played every level!\nNew levels are on the way.", 34, {0, 70},
              {500, 100});
    mw::Button(*menu, panel, "Ok", "button_green", "OK", {0, 180}, {240, 100}, "CloseMenu",
               [](AnimationManager& m) { m.CloseMenu(); });
    return menu;
}

// Returns the "Loading" widget and not its canvas: the canvas stays active, and the loading screen
// is shown or hidden by switching this one child.
eng::Object* BuildLoading(eng::Engine& engine) {
    eng::Object* canvas = &eng::CreateCanvas(engine, "CanvasLoading", kLoadingOrder)->object();
    eng::Object* loading = eng::CreateWidget(canvas, "Loading", eng::RectLayout::Stretch());
    // A full-screen colour behind the background picture, whose alpha of 0.9 lets a tenth of it
    // through.
    loading->Add<eng::Image>("", eng::Color::Hex(0x2A1250));
    eng::Object* bg = eng::CreateWidget(loading, "Background", eng::RectLayout::Stretch());
    bg->Add<eng::Image>("background_game", eng::Color{1, 1, 1, 0.9f})->raycastTarget = false;
    loading->Add<CanvasLoadingImageScaler>()->background = bg;
    Background* hero = loading->Add<Background>();
    // The sprites the hero picture can take. The picture below starts with "thrower", the first of
    // them, so it has art before Background changes anything.
    hero->heroSprites = {"thrower", "cub_blue", "cub_red", "cub_yellow", "cub_green"};
    hero->heroImage = mw::Picture(loading, "Hero", "thrower", {0, -60}, {260, 260})->Get<eng::Image>();
    mw::Label(loading, "Text", "Loading...", 56, {0, 140}, {400, 80}, eng::Color::White())
        ->Outline(mw::kRibbonOutline, 5);
    // Switched off last, when the scaler and the hero already have their references.
    loading->SetActive(false);
    return loading;
}

// The map's own buttons, under every menu: settings (bottom left) and more lives (bottom right).
void BuildMapBar(eng::Object* canvas) {
    eng::Object* bar = eng::CreateWidget(canvas, "MapMain", eng::RectLayout::Stretch());
    AnimationManager* menu = bar->Add<AnimationManager>();
    // The bar carries an AnimationManager because mw::Button needs one to receive its clicks. The
    // bar itself is not a menu, hence both flags are off.
    menu->isMenu = false;
    menu->PlayOnEnable = false;
    // The settings menu is looked up on each click because it does not exist yet: BuildMapMenus
    // builds this bar before the common menus. A missing manager or menu makes the click do
    // nothing.
    eng::Button* settings = mw::Button(*menu, bar, "Settings", "boost_button", "", kMapSettingsAt, {100, 100},
                                       "ShowSettings", [](AnimationManager& m) {
                                           if (MenuManager* menus = MenuManager::Instance.Get())
                                               if (eng::Object* o = menus->MenuSettings.Get())
                                                   m.ShowSettings(*o);
                                       });
    mw::Picture(&settings->object(), "Icon", "icon_settings", {0, 0}, {62, 62});
    // Needs no lookup like the one above, since BuyLifeShop takes no target object.
    eng::Button* lives = mw::Button(*menu, bar, "Lives", "boost_button", "", kMapLivesAt, {100, 100},
                                    "BuyLifeShop", [](AnimationManager& m) { m.BuyLifeShop(); });
    mw::Picture(&lives->object(), "Icon", "heart", {0, 0}, {62, 62});
}

// Finger hints pulse for this long each time they show, then rest.
constexpr float kHintSettleSeconds = 6.0f;

// A finger under the newest level's marker that shows new players where to tap (a map hint).
void BuildLevelHint(eng::Engine& engine, eng::Object* marker) {
    // A child of the marker, so the hint moves with it. The finger is an object of its own, which
    // lets the picture be hidden while the hint and its component stay active.
    eng::Object* hint = engine.CreateObject("LevelHint", marker);
    eng::Object* finger = engine.CreateObject("Finger", hint);
    finger->SetLocalPosition(kHintOnMarker);
    finger->Add<eng::SpriteRenderer>("hint_finger", eng::Vec2{0.5f, 0.6f}, kHintOrder);
    eng::Animator* pulse = finger->Add<eng::Animator>();
    // Limits the pulse to the settle time above; without it the animator would not get that limit
    // from this code.
    pulse->settleAfter = kHintSettleSeconds;
    pulse->AddClip(eng::Pulse(0.9f, 0.12f).Build());
    finger->SetActive(false);
    // The hint is off while ButtonOnMapPress is added and given its picture, then on again, so the
    // component first becomes active with `picture` set. The finger itself stays off, leaving it
    // to the component to show it.
    hint->SetActive(false);
    hint->Add<ButtonOnMapPress>()->picture = finger;
    hint->SetActive(true);
}

}  // namespace

// Tries the cheap Instance first, then searches the engine for a manager that exists while
// Instance is empty, and creates one only when both fail. Skipping the search could leave a scene
// with two managers.
MenuManager& Manager(eng::Engine& engine) {
    if (MenuManager* m = MenuManager::Instance.Get()) return *m;
    if (MenuManager* m = engine.FindComponent<MenuManager>()) return *m;
    return *engine.CreateObject("MenuManager")->Add<MenuManager>();
}

// Found by name, so builders that run separately, such as the map's menus and the rate window,
// share one canvas whichever runs first. The order is applied only on creation; a canvas already
// called "Canvas" is returned as it is.
eng::Object* MenusCanvas(eng::Engine& engine) {
    if (eng::Object* canvas = engine.Find("Canvas")) return canvas;
    return &eng::CreateCanvas(engine, "Canvas", kMenusOrder)->object();
}

// Each builder returns its menu's AnimationManager, and the manager stores the object that holds
// it. Unlike Manager and MenusCanvas, this does not look for earlier results: a second call would
// build again and point the fields at the new menus, so call it once per scene.
void BuildCommonMenus(eng::Engine& engine, eng::Object* canvas) {
    MenuManager& menus = Manager(engine);
    menus.MenuPlay = &BuildMenuPlay(canvas)->object();
    menus.MenuLifeShop = &BuildLifeShop(canvas)->object();
    menus.MenuSettings = &BuildSettings(canvas)->object();
    menus.RewardPopup = &BuildRewardPopup(canvas)->object();
    menus.CongratulationsMenu = &BuildCongratulations(canvas)->object();
    menus.AdsStatement =
        &BuildLater(canvas, "AdsStatement", "Videos", "Short videos can earn you\nfree lives and moves.")
             ->object();
    menus.PrivacyPolicyDialog =
        &BuildLater(canvas, "PrivacyPolicyDialog", "Privacy", "We keep your progress on\nthis device only.")
             ->object();
    menus.MenuCurrencyShop = &BuildLater(canvas, "MenuCurrencyShop", "Gem shop",
                                         "Win levels to earn gems.\nThe gem shop opens soon.")
                                  ->object();
    // The only one built without `canvas`, because the loading screen makes its own with a higher
    // order.
    menus.Loading = BuildLoading(engine);
}

// The bar must come first: children added later to the canvas draw above it, so the menus cover
// its buttons.
void BuildMapMenus(eng::Engine& engine) {
    eng::Object* canvas = MenusCanvas(engine);
    BuildMapBar(canvas);
    BuildCommonMenus(engine, canvas);
    // Works only if the level map is already built and has its marker. With either missing the map
    // simply gets no finger hint, so build the map before its menus.
    if (const LevelsMap* map = engine.FindComponent<LevelsMap>())
        if (eng::Object* marker = map->lastUnlockedLevelMark.Get()) BuildLevelHint(engine, marker);
}

}  // namespace scene_menus
