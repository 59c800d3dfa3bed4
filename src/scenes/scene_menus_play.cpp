// The menus of play: the pause button bar, pause, the continue offer, game over, the win screen and the
// tutorial tips.

#include <string>

#include "core/level_editor_base.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_builder.h"
#include "engine/anim/stock_clips.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/fireworks.h"
#include "progress/menus/animation_manager.h"
#include "progress/menus/button_hints.h"
#include "progress/menus/menu_manager.h"
#include "progress/menus/menu_screens.h"
#include "progress/menus/tutorial.h"
#include "progress/once_counters.h"
#include "scenes/menu_widgets.h"
#include "scenes/scene_menus.h"

namespace scene_menus {
namespace mw = menu_widgets;
namespace {

// Used with kGoldOutline for the "+5" of the continue offer and for the score on the win screen.
const eng::Color kGold = eng::Color::Hex(0xFFD84A);
const eng::Color kGoldOutline = eng::Color::Hex(0x7A3A00);
// The pause button: in the row of the lives and gems chips, left of the gems, below the lowest point a
// shot can be aimed at and clear of the lamps (canvas pixels from the centre).
constexpr eng::Vec2 kPauseAt{112, 166};
// Length of the ribbon's clip, not of its pop-in: the pop-in takes 0.35 s, and the other 0.95 s
// keeps the ribbon up before the end event.
constexpr float kPreTutorialTime = 1.3f;

// Takes the settings object in THIS when there is one and otherwise what Create() returns, so
// callers get a reference and need not test for null.
const LevelEditorBase& Config() {
    return LevelEditorBase::THIS ? *LevelEditorBase::THIS : LevelEditorBase::Create();
}

// Fills the caller's array, which must have exactly three entries to compile. y grows downwards on
// these canvases, so with y = -160 the outer stars sit at -140 and the larger middle one at -170,
// slightly higher.
void StarRow(eng::Object* panel, float y, eng::Ref<eng::Object> (&stars)[3]) {
    const float xs[3] = {-150, 0, 150}, dy[3] = {20, -10, 20}, sizes[3] = {120, 150, 120};
    for (int i = 0; i < 3; ++i) {
        eng::Object* slot = mw::Picture(panel, "StarSlot" + std::to_string(i + 1), "star_empty",
                                        {xs[i], y + dy[i]}, {sizes[i], sizes[i]});
        // The star stretches over its slot and so takes the slot's size, 120 or 150. It stays
        // inactive, leaving the empty slot visible, until the holder of stars[i] switches it on.
        eng::Object* star = eng::CreateWidget(slot, "Star", eng::RectLayout::Stretch());
        star->Add<eng::Image>("star")->raycastTarget = false;
        star->Add<eng::Animator>()->AddClip(eng::PopIn(0.3f).Build());
        star->SetActive(false);
        stars[i] = star;
    }
}

// Finger hints pulse for this long each time they show, then rest.
constexpr float kHintSettleSeconds = 6.0f;

// A finger hint under `button`, counted under "ButtonPressTutorial" + the button's name.
void Hint(eng::Object* button, eng::Vec2 at) {
    // The holder and the finger are separate objects so that ButtonPress can live on an active
    // holder while the finger picture is hidden.
    eng::Object* hint = eng::CreateWidget(button, "Hint", eng::RectLayout::Fixed({10, 10}), {0, 0});
    eng::Object* finger = mw::Picture(hint, "Finger", "hint_finger", at, {90, 108});
    eng::Animator* pulse = finger->Add<eng::Animator>();
    pulse->settleAfter = kHintSettleSeconds;
    pulse->AddClip(eng::Pulse(0.9f, 0.12f).Build());
    finger->SetActive(false);
    // The holder is switched off while ButtonPress is added. Awake waits until an object is first
    // active, so by the time SetActive(true) lets it run, `picture` is already set.
    hint->SetActive(false);
    hint->Add<ButtonPress>()->picture = finger;
    hint->SetActive(true);
}

// The bar carries an AnimationManager because mw::Button hands one to the press handler, here for
// Pause(). It is added directly and not through mw::Menu, and both isMenu and PlayOnEnable are
// turned off on it.
void BuildPlayMain(eng::Object* canvas) {
    eng::Object* bar = eng::CreateWidget(canvas, "PlayMain", eng::RectLayout::Stretch());
    AnimationManager* menu = bar->Add<AnimationManager>();
    menu->isMenu = false;
    menu->PlayOnEnable = false;
    eng::Button* pause = mw::Button(*menu, bar, "Pause", "boost_button", "", kPauseAt, {84, 84}, "Pause",
                                    [](AnimationManager& m) { m.Pause(); });
    mw::Picture(&pause->object(), "Icon", "icon_pause", {0, 0}, {52, 52});
}

AnimationManager* BuildPause(eng::Object* canvas) {
    AnimationManager* menu = mw::Menu(canvas, "MenuPause", "Paused", {560, 620});
    menu->object().Add<MenuPause>();
    eng::Object* panel = mw::Panel(*menu);
    mw::Button(*menu, panel, "Resume", "button_green", "Resume", {0, -120}, {340, 116}, "CloseMenu",
               [](AnimationManager& m) { m.CloseMenu(); });
    mw::Button(*menu, panel, "Settings", "button_blue", "Settings", {0, 20}, {340, 116}, "ShowSettings",
               [](AnimationManager& m) {
                   // The settings menu is looked up at the press, not while building, so it may be
                   // created after this one. If the manager or the menu is missing, the press does
                   // nothing.
                   if (MenuManager* menus = MenuManager::Instance.Get())
                       if (eng::Object* settings = menus->MenuSettings.Get()) m.ShowSettings(*settings);
               });
    mw::Button(*menu, panel, "Quit", "button_red", "Quit level", {0, 160}, {340, 116}, "Quit",
               [](AnimationManager& m) { m.Quit(); });
    mw::CloseButton(*menu);
    return menu;
}

AnimationManager* BuildPreFailed(eng::Object* canvas) {
    AnimationManager* menu = mw::Menu(canvas, "PreFailedBanner", "Out of moves!", {600, 660});
    eng::Object* panel = mw::Panel(*menu);
    eng::Text* moves = mw::Label(panel, "Moves", "+5", 96, {0, -150}, {300, 120}, kGold);
    moves->Outline(kGoldOutline, 6);
    // The label is wired to the counter component; "+5" is its initial text.
    menu->object().Add<FailedExtraMovesCounter>()->label.txt = moves;
    mw::Label(panel, "Text", "Get more moves and\nfree the pets!", 34, {0, -30}, {480, 100});
    // Read once, while the menu is built: a later change of FailedCost does not alter the button.
    // With a cost of 12 the button shows a gem, "12" and "Play"; with 0 or less it shows
    // "Continue". The press calls Play() in both cases.
    const int cost = Config().FailedCost;
    eng::Object* play = &mw::Button(*menu, panel, "Continue", "button_green", "", {0, 85}, {360, 120}, "Play",
                                    [](AnimationManager& m) { m.Play(); })
                             ->object();
    if (cost > 0) {
        mw::Picture(play, "Gem", "gem", {-100, -6}, {56, 56});
        // The price box spans x -70 to 10 and the "Play" box 10 to 150, so they meet without
        // overlapping. Widening one means moving the other.
        mw::Label(play, "Price", std::to_string(cost), 48, {-30, -6}, {80, 70}, eng::Color::White())
            ->Outline(mw::kGreenOutline, 5);
        mw::Label(play, "Label", "Play", 44, {80, -6}, {140, 70}, eng::Color::White())
            ->Outline(mw::kGreenOutline, 4);
    } else {
        mw::Label(play, "Label", "Continue", 44, {0, -6}, {300, 80}, eng::Color::White())
            ->Outline(mw::kGreenOutline, 4);
    }
    // The video continue and its badge show only while a rewarded video is ready
    // (AnimationManager::OnEnable).
    mw::Picture(panel, "KliszaAnimowana", "boost_tick", {210, 190}, {56, 56})->SetActive(false);
    // It fills the gap between Continue, which ends at y 145, and "No, thanks", which starts at
    // 235: at y 190 and 80 high it spans 150 to 230, so showing it moves nothing else.
    mw::Button(*menu, panel, "Video", "button_blue", "Watch a video", {0, 190}, {320, 80}, "ShowAds",
               [](AnimationManager& m) { m.ShowAds(); })
        ->object()
        .SetActive(false);
    mw::Button(*menu, panel, "GiveUp", "ui_button_grey", "No, thanks", {0, 275}, {300, 80}, "CloseMenu",
               [](AnimationManager& m) { m.CloseMenu(); });
    mw::CloseButton(*menu);
    return menu;
}

AnimationManager* BuildGameOver(eng::Object* canvas) {
    AnimationManager* menu = mw::Menu(canvas, "MenuGameOver", "Level failed", {580, 600});
    eng::Object* panel = mw::Panel(*menu);
    mw::Picture(panel, "Pet", "cub_blue", {0, -120}, {150, 150});
    mw::Label(panel, "Text", "The pets are still waiting.\nYou lost a life.", 34, {0, 30}, {480, 100});
    // Calls the same Play() as the continue offer. The lambda passes nothing but the menu's own
    // AnimationManager, so that object is what tells the two presses apart.
    mw::Button(*menu, panel, "Ok", "button_green", "OK", {0, 180}, {280, 116}, "Play",
               [](AnimationManager& m) { m.Play(); });
    mw::CloseButton(*menu);
    return menu;
}

// Builds the hidden sparks and lists them in FireworksManager in creation order. The caller gets
// the root, which is inactive as well: a spark shows only when both it and the root are on.
eng::Object* UiFireworks(eng::Object* panel) {
    eng::Object* root = eng::CreateWidget(panel, "Fireworks", eng::RectLayout::Stretch());
    FireworksManager* manager = root->Add<FireworksManager>();
    manager->wait = 0.45f;
    // Offsets from the panel's centre. Some lie outside the panel: its top edge is at -320 for a
    // height of 640, and the spark at -420 is above it.
    const eng::Vec2 at[] = {{-230, -330}, {230, -300},  {-200, 60}, {210, 90},
                            {0, -420},    {-240, -120}, {240, -150}};
    const eng::Color tints[] = {eng::Color::Hex(0xFF6B8A), eng::Color::Hex(0x7AD8FF),
                                eng::Color::Hex(0xFFE24A), eng::Color::Hex(0x9CFF7A),
                                eng::Color::Hex(0xFFB04A), eng::Color::Hex(0xD7A0FF),
                                eng::Color::Hex(0xFFFFFF)};
    // The loop is bounded by `at` but also indexes `tints`. Both have seven entries; a new
    // position needs a tint too, or the read runs past the array.
    for (size_t i = 0; i < std::size(at); ++i) {
        eng::Object* spark = eng::CreateWidget(root, "Spark" + std::to_string(i + 1),
                                               eng::RectLayout::Fixed({150, 150}), at[i]);
        spark->Add<eng::Image>("firework_spark", tints[i])->raycastTarget = false;
        spark->Add<eng::Animator>()->AddClip(eng::PopIn(0.35f).Build());
        spark->SetActive(false);
        manager->fireWorks.emplace_back(spark);
    }
    root->SetActive(false);
    return root;
}

// Builds the window and hands its moving parts to MenuComplete: the fireworks root, the three
// stars and the score label. The label's "0" is its initial text.
AnimationManager* BuildComplete(eng::Object* canvas) {
    AnimationManager* menu = mw::Menu(canvas, "MenuComplete", "Level complete!", {600, 640});
    eng::Object* panel = mw::Panel(*menu);
    MenuComplete* complete = menu->object().Add<MenuComplete>();
    complete->fireworks = UiFireworks(panel);
    StarRow(panel, -160, complete->stars);
    mw::Label(panel, "ScoreTitle", "Score", 34, {0, -20}, {300, 50});
    complete->score = mw::Label(panel, "Score", "0", 64, {0, 50}, {420, 90}, kGold);
    complete->score->Outline(kGoldOutline, 5);
    mw::Button(*menu, panel, "Next", "button_green", "Next level", {0, 205}, {360, 120}, "GoToNextLevel",
               [](AnimationManager& m) { m.GoToNextLevel(); });
    mw::CloseButton(*menu);
    return menu;
}

// The picture and the empty text are handed to Tutorial, which holds them for the tip. Unlike the
// menus above, no CloseButton is added here, so "Got it!" is the button that leads on, through
// PlayTutorial().
AnimationManager* BuildTutorial(eng::Object* canvas) {
    AnimationManager* menu = mw::Menu(canvas, "MenuTutorial", "Tip", {620, 700});
    eng::Object* panel = mw::Panel(*menu);
    Tutorial* tutorial = menu->object().Add<Tutorial>();
    tutorial->picture = mw::Picture(panel, "Picture", "tip_match", {0, -130}, {260, 260})->Get<eng::Image>();
    tutorial->label = mw::Label(panel, "Text", "", 32, {0, 95}, {540, 150});
    mw::Button(*menu, panel, "GotIt", "button_green", "Got it!", {0, 245}, {300, 110}, "PlayTutorial",
               [](AnimationManager& m) { m.PlayTutorial(); });
    return menu;
}

void BuildPreTutorial(eng::Object* canvas) {
    eng::Object* ribbon =
        eng::CreateWidget(canvas, "PreTutorial", eng::RectLayout::Fixed({600, 150}), {0, -80});
    ribbon->Add<eng::Image>("ribbon");
    mw::Label(ribbon, "Label", "Here's a tip!", 60, {0, -8}, {440, 90}, eng::Color::White())
        ->Outline(mw::kRibbonOutline, 6);
    // The event name comes from PreTutorial itself, so the clip and the component added below
    // agree on it. The ribbon is left inactive, and its clip belongs to the moment it is switched
    // on.
    ribbon->Add<eng::Animator>()->AddClip(
        eng::PopIn(0.35f).Length(kPreTutorialTime).EndEvent(PreTutorial::kStopEvent).Build());
    ribbon->Add<PreTutorial>();
    ribbon->SetActive(false);
}

}  // namespace

// The canvas "CanvasPowerups" with its "BoostExtra" must exist before this call: if either is not
// found, the finger hint is left out without an error and the menus are still built.
void BuildPlayMenus(eng::Engine& engine, eng::Object* canvas) {
    MenuManager& menus = Manager(engine);
    if (eng::Object* powerups = engine.Find("CanvasPowerups"))
        if (eng::Object* boost = powerups->Find("BoostExtra")) Hint(boost, {90, -40});
    BuildPreTutorial(canvas);
    menus.MenuPause = &BuildPause(canvas)->object();
    menus.PreFailedBanner = &BuildPreFailed(canvas)->object();
    // The slot names differ from the object names: the window "MenuGameOver" goes into MenuFailed,
    // and "MenuComplete" into MenuWin.
    menus.MenuFailed = &BuildGameOver(canvas)->object();
    menus.MenuWin = &BuildComplete(canvas)->object();
    menus.MenuTutorial = &BuildTutorial(canvas)->object();
}

// A separate entry point, so the bar can go on another canvas than the menus and be built at
// another time.
void BuildPlayBar(eng::Object* canvas) {
    BuildPlayMain(canvas);
}

}  // namespace scene_menus
