/*
 * Builds the "More games" window and the map button that opens it. The window lives on a canvas of
 * its own and starts hidden, with MoreGames on its root. A press on a tile goes through Pick to
 * that component. A second window over the first asks for confirmation: OK goes back to the
 * component, while Cancel just hides the question. Callbacks hold eng::Ref handles and test them,
 * so a press that finds its object gone does nothing.
 */
#include "scenes/more_games_widgets.h"

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/menus/animation_manager.h"
#include "scenes/menu_widgets.h"
#include "services/crosspromo/more_games.h"

namespace more_games_widgets {
namespace mw = menu_widgets;
using CrossPromotion::MoreGames;
using CrossPromotion::MoreGamesButton;
namespace {

// Centre, canvas pixels from the top-left corner: the left column of map buttons, well under the chest
// (whose button and label reach down to about 720).
constexpr eng::Vec2 kButtonAt{96, 840};
constexpr eng::Vec2 kButtonSize{112, 112};
constexpr eng::Vec2 kPanelSize{620, 780};
// Tile centres are 260 apart across and 300 down, which leaves gaps of 30 and 40. The grid spans
// 245 to either side and -240 to 320 in height, inside a panel that reaches 310 and 390 from its
// centre.
constexpr eng::Vec2 kChoiceSize{230, 260};
const eng::Color kDim{0.05f, 0.02f, 0.12f, 0.62f};
const eng::Color kCaptionInk = eng::Color::Hex(0x1E1A5C);

struct Choice {
    const char* art;
    const char* object;  // the tile's object name (FirstGame … FourthGame)
    const char* name;
    int gameId;  // MoreGames' GameID of the choice
    eng::Vec2 at;
};
const std::array<Choice, 4> kChoices{{
    {"more_games_garden_match", "FirstGame", "Garden Match", 1, {-130, -110}},
    {"more_games_pet_rescue", "SecondGame", "Pet Rescue", 2, {130, -110}},
    {"more_games_fruit_pop", "ThirdGame", "Fruit Pop", 3, {-130, 190}},
    {"more_games_jelly_jump", "FourthGame", "Jelly Jump", 4, {130, 190}},
}};

// Calls the choice of `games` for GameID `id` (1–4).
void Pick(MoreGames& games, int id) {
    // The table holds plain numbers while MoreGames has one method per game, and this is where the
    // two meet. A number outside 1 to 4 does nothing, so a fifth choice needs a case here as well
    // as a row.
    switch (id) {
        case 1:
            games.FirstGame();
            break;
        case 2:
            games.SecondGame();
            break;
        case 3:
            games.ThirdGame();
            break;
        case 4:
            games.FourthGame();
            break;
        default:
            break;
    }
}

// A full-screen dimmed root (it swallows presses) with a panel and a ribbon title, and its menu
// controller; hidden.
eng::Object* Window(eng::Object* parent, const char* name, const std::string& title, eng::Vec2 size,
                    eng::Object*& panel) {
    eng::Object* root = eng::CreateWidget(parent, name, eng::RectLayout::Stretch());
    root->Add<eng::Image>("", kDim);
    // Handed back through the reference parameter, so that callers add their content to the panel
    // and not to the dimmed root.
    panel = eng::CreateWidget(root, "Image", eng::RectLayout::Fixed(size), {0, -20});
    panel->Add<eng::Image>("panel");
    // For the download window, 560 wide, the ribbon comes to 410 and its title box to 260.
    eng::Object* ribbon =
        eng::CreateWidget(panel, "Ribbon", eng::RectLayout::Fixed({size.x - 150, 140}), {0, -size.y / 2});
    ribbon->Add<eng::Image>("ribbon")->raycastTarget = false;
    mw::Label(ribbon, "Title", title, 52, {0, -8}, {size.x - 300, 86}, eng::Color::White())
        ->Outline(mw::kRibbonOutline, 6);
    root->SetActive(false);
    // A menu of the scene: listed among the menus showing, pops in, and the back key closes the top one.
    root->Add<AnimationManager>()->popTarget = panel;
    return root;
}

// A button with `art` and an outlined label calling `click`.
eng::Button* TextButton(eng::Object* parent, const char* name, const char* art, const char* text,
                        eng::Vec2 at, eng::Vec2 size, eng::Color outline, std::function<void()> click) {
    eng::Object* o = eng::CreateWidget(parent, name, eng::RectLayout::Fixed(size), at);
    o->Add<eng::Image>(art);
    auto* b = o->Add<eng::Button>();
    mw::Label(o, "Label", text, 42, {0, -5}, {size.x - 40, size.y - 30}, eng::Color::White())
        ->Outline(outline, 4);
    // Attached straight to the button: no menu operation is bound, unlike with menu_widgets'
    // Button.
    b->AddListener(std::move(click));
    return b;
}

eng::Object* BuildPanel(eng::Engine& engine) {
    // Canvas and window take their names from MoreGamesButton's constants, so renaming either is
    // done there and not here.
    eng::Object* canvas = &eng::CreateCanvas(engine, MoreGamesButton::kCanvas, kCanvasOrder)->object();
    eng::Object* panel = nullptr;
    eng::Object* root = Window(canvas, MoreGamesButton::kPanel, "More games", kPanelSize, panel);
    const eng::Ref<eng::Object> rootRef(root);
    auto* games = root->Add<MoreGames>();
    const eng::Ref<MoreGames> gamesRef(games);
    for (const Choice& c : kChoices) {
        eng::Object* o = eng::CreateWidget(panel, c.object, eng::RectLayout::Fixed(kChoiceSize), c.at);
        auto* b = o->Add<eng::Button>();
        o->Add<eng::Image>("", eng::Color{1, 1, 1, 0});  // the whole tile takes the press
        mw::Picture(o, "Icon", c.art, {0, -30}, {180, 180});
        // The box is 24 wider than the tile to give long names room. At 254 it still fits the 260
        // between centres, so neighbouring names do not touch.
        mw::Label(o, "Name", c.name, 32, {0, 95}, {kChoiceSize.x + 24, 50});
        b->AddListener([gamesRef, id = c.gameId] {
            if (MoreGames* g = gamesRef.Get()) Pick(*g, id);
        });
    }
    eng::Object* close = eng::CreateWidget(panel, "Close", eng::RectLayout::Fixed({88, 88}),
                                           {kPanelSize.x / 2 - 18, -kPanelSize.y / 2 - 6});
    close->Add<eng::Image>("ui_button_grey");
    mw::Label(close, "Label", "X", 44, {0, -5}, {52, 58}, eng::Color::White())->Outline(mw::kGreenOutline, 4);
    close->Add<eng::Button>()->AddListener([rootRef] {
        if (eng::Object* r = rootRef.Get()) r->SetActive(false);
    });

    eng::Object* askPanel = nullptr;
    // A child of the window's root made after the panel, so it lies over the tiles and disappears
    // along with the window.
    eng::Object* ask = Window(root, "DownloadPanel", "Download", {560, 440}, askPanel);
    const eng::Ref<eng::Object> askRef(ask);
    mw::Label(askPanel, "Question", "Open the game's page\nin the store?", 36, {0, -30}, {460, 120});
    TextButton(askPanel, "CancelButton", "button_red", "Cancel", {-125, 120}, {220, 104}, mw::kRibbonOutline,
               [askRef] {
                   if (eng::Object* a = askRef.Get()) a->SetActive(false);
               });
    TextButton(askPanel, "AcceptButton", "button_green", "OK", {125, 120}, {220, 104}, mw::kGreenOutline,
               [gamesRef, askRef] {
                   if (MoreGames* g = gamesRef.Get()) g->AcceptButton();
                   if (eng::Object* a = askRef.Get()) a->SetActive(false);
               });
    // Until this is set MoreGames has no question to show; it gets the finished one, buttons
    // included.
    games->DownloadPanel = ask;
    return root;
}

void BuildButton(eng::Object* canvas) {
    // Anchored to the canvas's top-left corner, which is what kButtonAt is measured from.
    eng::Object* o =
        eng::CreateWidget(canvas, "MoreGamesButton", eng::RectLayout::Fixed(kButtonSize, {0, 0}), kButtonAt);
    o->Add<eng::Image>("boost_button");
    auto* button = o->Add<eng::Button>();
    mw::Picture(o, "Icon", "icon_more_games", {0, 0}, {74, 74});
    // Captioned as the map's other round buttons are.
    mw::Label(o, "Caption", "Games", 28, {0, kButtonSize.y * 0.56f}, {180, 40}, eng::Color::White())
        ->Outline(kCaptionInk, 5);
    auto* opener = o->Add<MoreGamesButton>();
    const eng::Ref<MoreGamesButton> ref(opener);
    button->AddListener([ref] {
        if (MoreGamesButton* b = ref.Get()) b->OnMoreGamesButton();
    });
}

}  // namespace

void BuildMoreGames(eng::Engine& engine, const char* hudCanvasName) {
    // The window is built whether or not the HUD canvas exists; without that canvas there is
    // simply no map button.
    BuildPanel(engine);
    if (eng::Object* canvas = engine.Find(hudCanvasName)) BuildButton(canvas);
}

}  // namespace more_games_widgets
