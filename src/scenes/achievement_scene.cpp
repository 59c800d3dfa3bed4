/*
 * Builds the achievements scene in code and registers it together with the two card templates that
 * its manager refers to by name. The builder makes the manager first, then the dimmed menu with
 * its panel, close button, scroll view and tabs, and last the corner for earned pop-ups. The
 * manager receives these pieces as they are made, and the buttons call back into it through
 * handles. List items and pop-ups share BuildCard, so both have the same leading children.
 */
#include "scenes/achievement_scene.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "progress/menus/animation_manager.h"
#include "rewards/achievements/achievement_manager.h"
#include "rewards/achievements/achievement_popup_fade.h"
#include "rewards/achievements/achievement_start.h"
#include "rewards/achievements/achievement_window.h"
#include "scenes/menu_widgets.h"
#include "scenes/scene_menus.h"

namespace achievement_scene {
namespace mw = menu_widgets;
namespace {

// Used both for registering the templates and for the names handed to the manager, which keeps the
// two sides in step.
constexpr const char* kItemTemplate = "AchievementItem";
constexpr const char* kEarnedTemplate = "AchievementEarned";
// Above the menus, under the loading screen.
constexpr int kCanvasOrder = scene_menus::kMenusOrder + 5;
constexpr eng::Vec2 kPanelSize{660, 1040};
// Where the window rests while out of sight: below the screen.
constexpr eng::Vec2 kPanelRest{0, 1400};
// At 580 wide, a card centred in the 600-wide list view leaves 10 on either side.
constexpr eng::Vec2 kItemSize{580, 128};
constexpr eng::Vec2 kListView{600, 760};
constexpr float kTabsY = -390;
constexpr eng::Vec2 kTabSize{190, 96};
// Top edge of the list, measured from the panel's centre with y down. The tabs are centred on -390
// and 96 high, so they end at -342 and leave a gap of 12. The list is 760 high and ends at 430,
// which is 90 above the panel's bottom edge at 520.
constexpr float kListTop = -330;
const eng::Color kItemTint = eng::Color::Hex(0xFFF7E6);
const eng::Color kDescription = eng::Color::Hex(0x8A6A9E);
const eng::Color kGemText = eng::Color::Hex(0x1E7FD0);

// One row per category. `list` is the manager's own category constant and becomes the name of the
// list object, so the two must stay the same string.
struct Tab {
    const char* button;
    const char* list;
    const char* label;
    const char* icon;
};
const Tab kTabs[] = {
    {"CompleteLevelBtn", AchievementManager::CATEGORY_CompleteLevel, "Levels", "map_point_3"},
    {"GetScoresBtn", AchievementManager::CATEGORY_GetScores, "Scores", "star"},
    {"PlayGameCountBtn", AchievementManager::CATEGORY_PlayGameCount, "Games", "ball_blue"},
};

eng::Text* LeftLabel(eng::Object* parent, const char* name, float size, eng::Vec2 at, eng::Vec2 box,
                     eng::Color colour) {
    eng::Text* t = mw::Label(parent, name, "", size, at, box, colour);
    t->style.align = eng::HAlign::Left;
    return t;
}

// A card: [0] the status picture, [1] title, [2] description, [3] "+gems", [4] category icon, then the
// gem beside the reward.
eng::Object* BuildCard(eng::Engine&, eng::Object* parent, const char* name) {
    eng::Object* card = eng::CreateWidget(parent, name, eng::RectLayout::Fixed(kItemSize, {0.5f, 0}));
    card->Add<eng::Image>("panel", kItemTint)->Sliced(0.12f, 26);
    // Creation order sets the child indices given above, so a new piece belongs at the end; one
    // inserted earlier would shift those after it.
    mw::Picture(card, "Status", "achievement_locked", {240, 0}, {66, 66});
    LeftLabel(card, "Title", 32, {-55, -24}, {300, 44}, mw::kInk);
    LeftLabel(card, "Description", 26, {-55, 22}, {300, 40}, kDescription);
    eng::Text* reward = mw::Label(card, "Reward", "+1", 34, {122, 0}, {60, 50}, kGemText);
    reward->style.align = eng::HAlign::Right;
    mw::Picture(card, "Icon", "star", {-240, 0}, {84, 84});
    mw::Picture(card, "Gem", "gem", {180, -2}, {40, 40});
    return card;
}

eng::Object* MakeItem(eng::Engine& engine, eng::Object* parent) {
    return BuildCard(engine, parent, "AchievementItem");
}

// The earned pop-up: a card with a gold rim and a "New achievement!" ribbon, fading in and out.
eng::Object* MakeEarned(eng::Engine& engine, eng::Object* parent) {
    eng::Object* card = BuildCard(engine, parent, "AchievementEarned");
    // Recolours the image that BuildCard put on the card itself instead of adding a second one.
    card->Get<eng::Image>()->color = eng::Color::Hex(0xFFE9A8);
    // Added after the shared pieces, so the indices of the status picture, texts and icon match
    // those of a list item.
    eng::Object* ribbon = eng::CreateWidget(card, "Ribbon", eng::RectLayout::Fixed({360, 70}), {0, -74});
    ribbon->Add<eng::Image>("ribbon")->raycastTarget = false;
    mw::Label(ribbon, "Text", "New achievement!", 30, {0, -4}, {300, 44}, eng::Color::White())
        ->Outline(mw::kRibbonOutline, 4);
    // Lets presses through to whatever lies under the pop-up while it shows.
    card->Add<eng::CanvasGroup>()->blocksRaycasts = false;
    card->Add<AchievementPopupFade>();
    return card;
}

AchievementButton* BuildTab(AchievementManager& manager, eng::Object* panel, eng::Object* viewport,
                            const Tab& tab, float x) {
    eng::Object* o = eng::CreateWidget(panel, tab.button, eng::RectLayout::Fixed(kTabSize), {x, kTabsY});
    o->Add<eng::Image>("button_blue");
    // Covers the blue button with a green one when active. It is created before the icon and label
    // so that they are drawn over it, and it starts hidden because no category is chosen yet.
    eng::Object* highlight = eng::CreateWidget(o, "Highlight", eng::RectLayout::Stretch());
    highlight->Add<eng::Image>("button_green")->raycastTarget = false;
    highlight->SetActive(false);
    mw::Picture(o, "Icon", tab.icon, {-52, -4}, {56, 56});
    mw::Label(o, "Label", tab.label, 30, {26, -4}, {110, 50}, eng::Color::White())->Outline(mw::kInk, 3);
    auto* button = o->Add<AchievementButton>();
    button->highlight = highlight;
    // The list hangs under the scroll view and not under its tab; the tab reaches it through
    // achievementList.
    eng::Object* list = eng::CreateWidget(viewport, tab.list, eng::RectLayout::TopStretch(0));
    list->SetTag(AchievementManager::kListTag);
    button->achievementList = list;
    // The listener keeps handles, not pointers, and checks both on each press, so a press after
    // either object is gone does nothing.
    const eng::Ref<AchievementManager> owner(&manager);
    const eng::Ref<AchievementButton> self(button);
    o->Add<eng::Button>()->AddListener([owner, self] {
        if (owner && self) owner->ChangeCategory(*self.Get());
    });
    return button;
}

}  // namespace

void BuildAchievementScene(eng::Engine& engine, eng::Scene&) {
    // The manager sits on its own object outside the canvas, so hiding the menu does not switch it
    // off.
    auto* manager = engine.CreateObject("AchievementManager")->Add<AchievementManager>();
    // The same pictures, in the same order, as the icons in kTabs.
    manager->sprites = {"map_point_3", "star", "ball_blue"};
    manager->achievementItemTemplate = kItemTemplate;
    manager->visualAchievement = kEarnedTemplate;

    eng::Object* canvas = &eng::CreateCanvas(engine, "AchievementCanvas", kCanvasOrder)->object();
    eng::Object* menu = eng::CreateWidget(canvas, "AchievementMenu", eng::RectLayout::Stretch());
    // An image without art, dark and 62% opaque, stretched over the screen: it dims the scene
    // behind the panel.
    menu->Add<eng::Image>("", eng::Color{0.05f, 0.02f, 0.12f, 0.62f});
    eng::Object* panel =
        eng::CreateWidget(menu, "AchievementView", eng::RectLayout::Fixed(kPanelSize), kPanelRest);
    panel->Add<eng::Image>("panel");
    eng::Object* ribbon = eng::CreateWidget(
        panel, "Ribbon", eng::RectLayout::Fixed({kPanelSize.x - 150, 140}), {0, -kPanelSize.y / 2});
    ribbon->Add<eng::Image>("ribbon")->raycastTarget = false;
    mw::Label(ribbon, "Title", "Achievements", 56, {0, -8}, {kPanelSize.x - 300, 86}, eng::Color::White())
        ->Outline(mw::kRibbonOutline, 6);
    manager->achievementView = panel->Add<AchievementView>();
    manager->achievementMenu = menu;
    // Listed with the scene's menus, so the back key closes the window (the panel shrinks away).
    auto* asMenu = menu->Add<AnimationManager>();
    // The panel slides in from its resting place below the screen, so the menu's own opening
    // animation is turned off; popTarget is still needed for closing.
    asMenu->pops = false;
    asMenu->PlayOnEnable = false;
    asMenu->popTarget = panel;

    eng::Object* close = eng::CreateWidget(panel, "Close", eng::RectLayout::Fixed({88, 88}),
                                           {kPanelSize.x / 2 - 18, -kPanelSize.y / 2 - 6});
    close->Add<eng::Image>("ui_button_grey");
    mw::Label(close, "Label", "X", 44, {0, -5}, {52, 58}, eng::Color::White())->Outline(mw::kGreenOutline, 4);
    const eng::Ref<AchievementManager> owner(manager);
    // This button closes through the manager, while the back key goes through the menu component
    // above.
    close->Add<eng::Button>()->AddListener([owner] {
        if (owner) owner->CloseAchievementManager();
    });

    eng::Object* scrollObject = eng::CreateWidget(
        panel, "Scroll View", eng::RectLayout::Fixed(kListView, {0.5f, 0.5f}, {0.5f, 0}), {0, kListTop});
    auto* scroll = scrollObject->Add<eng::ScrollView>();
    manager->scrollRect = scroll;
    // The step is 190 + 12 = 202, so the three tabs are centred on -202, 0 and 202 and the row
    // spans -297 to 297 inside a panel reaching 330 each way. A fourth tab would be centred on
    // 404, outside the panel.
    float x = -(kTabSize.x + 12);
    for (const Tab& tab : kTabs) {
        BuildTab(*manager, panel, scrollObject, tab, x);
        x += kTabSize.x + 12;
    }
    // Only the menu is switched off. The corner for earned pop-ups hangs from the canvas itself,
    // so it stays active while the window is closed.
    menu->SetActive(false);

    eng::Object* earned =
        eng::CreateWidget(canvas, AchievementManager::kEarnedParent,
                          eng::RectLayout::Fixed({kItemSize.x, kItemSize.y}, {0.5f, 0}), {0, 120});
    earned->Add<eng::CanvasGroup>()->blocksRaycasts = false;
}

void RegisterAchievementScene(eng::Engine& engine) {
    engine.RegisterTemplate(kItemTemplate, MakeItem);
    engine.RegisterTemplate(kEarnedTemplate, MakeEarned);
    engine.RegisterScene("AchievementScene", BuildAchievementScene);
    // The start-up scene sets the checker up and loads this scene once before the first game.
    achievement_start::Install();
}

}  // namespace achievement_scene
