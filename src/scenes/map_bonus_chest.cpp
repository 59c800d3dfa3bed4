// The treasure chest: its map button and its window of three chests. The prize table is this scene's
// data.

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/minigames/treasure_hunt.h"
#include "progress/menus/animation_manager.h"
#include "progress/menus/component_button.h"
#include "rewards/bonus/bonus_finger.h"
#include "rewards/chest/treasure_manager.h"
#include "scenes/map_bonus.h"
#include "scenes/menu_widgets.h"
#include "sound/sound_base.h"

namespace map_bonus {
namespace mw = menu_widgets;
namespace {

// The kinds of prize. A new one needs a case in Art, Label and Handler as well as a row in
// kChestSlots.
enum class Pays { Gem, ColorBall, Aim };

// What a chest can hold, and how likely (relative weights, out of 100).
struct ChestSlot {
    Pays pays;
    float probability;
};
// The weights add up to 100, so each reads as a percentage: 40 for a gem and 30 for each boost.
// Keep the sum when changing a row.
constexpr ChestSlot kChestSlots[] = {{Pays::Gem, 40}, {Pays::ColorBall, 30}, {Pays::Aim, 30}};
constexpr int kChests = 3;

constexpr float kChestTop = 640;  // the chest button's centre, canvas pixels from the top
constexpr eng::Vec2 kPanel{660, 820};
constexpr eng::Vec2 kChestSize{180, 165};
// The gap is measured between centres: with chests 180 wide, 205 leaves 25 pixels between
// neighbours.
constexpr float kChestY = -40, kChestGap = 205;

const char* Art(Pays p) {
    switch (p) {
        case Pays::Gem:
            return "gem";
        case Pays::ColorBall:
            return "boost_colorball";
        case Pays::Aim:
            return "boost_aim";
    }
    // Reached only by a value outside the enum, since the switch names each kind.
    return "gem";
}

const char* Label(Pays p) {
    switch (p) {
        case Pays::Gem:
            return "+1 gem";
        case Pays::ColorBall:
            return "+1 color ball";
        case Pays::Aim:
            return "+1 aim";
    }
    return "";
}

// Makes the action that pays out one prize. It holds a Ref to the manager and checks it when run,
// so a prize paid after the manager is gone does nothing and plays no sound.
std::function<void()> Handler(const eng::Ref<TreasureManager>& m, Pays p) {
    return [m, p] {
        TreasureManager* manager = m.Get();
        if (!manager) return;
        sounds::Play(&SoundBase::coins);
        switch (p) {
            case Pays::Gem:
                manager->AddGem();
                break;
            case Pays::ColorBall:
                manager->AddColorfullBomb();
                break;
            case Pays::Aim:
                manager->Aim();
                break;
        }
    };
}

// Creates the row of chests and registers each with the hunt. It reads hunt.closedArt, so that
// must hold the right picture before the call.
void BuildChests(plat::TreasureHunt& hunt, eng::Object* panel) {
    const eng::Ref<plat::TreasureHunt> h(&hunt);
    for (int i = 0; i < kChests; ++i) {
        // Centres the row on the panel: with three chests, i = 0, 1, 2 gives x = -205, 0, 205.
        const float x = (i - (kChests - 1) * 0.5f) * kChestGap;
        eng::Object* chest = eng::CreateWidget(panel, "Chest" + std::to_string(i + 1),
                                               eng::RectLayout::Fixed(kChestSize), {x, kChestY});
        chest->Add<eng::Image>(hunt.closedArt)->preserveAspect = true;
        eng::Button* button = chest->Add<eng::Button>();
        // Pick takes the zero-based index, while the object and binding names count from 1:
        // "Chest1" sends Pick(0).
        button->AddListener([h, i] {
            if (h) h.Get()->Pick(i);
        });
        ComponentButton::Bind(*button, "TreasureHunt", "Pick" + std::to_string(i + 1));
        plat::TreasureHunt::Chest c;
        c.chest = chest;
        c.glow = mw::Picture(chest, "Glow", "prize_rays", {0, 0}, {230, 230});
        c.prize = mw::Picture(chest, "Prize", "gem", {0, 0}, {96, 96});
        eng::Text* label = mw::Label(chest, "Label", "", 32, {0, 112}, {200, 44});
        c.label = &label->object();
        for (eng::Object* o : {c.glow.Get(), c.prize.Get(), c.label.Get()}) o->SetActive(false);
        // Entries are added in loop order, so with a list that starts empty, entry i is the chest
        // whose button sends Pick(i).
        hunt.chests.push_back(c);
    }
}

}  // namespace

// The manager lives on the map button and the hunt on the window, so the two are joined here: the
// manager gets the window, hunt and popup, and the hunt's events call back into the manager. The
// listeners hold Refs and test them first, as either side may be destroyed before the other.
void BuildChest(eng::Object* hud, eng::Object* menus) {
    eng::Object* captionObject = nullptr;
    eng::Object* button = MapButton(hud, "Chest", "chest_closed", kChestTop, &captionObject);
    auto* manager = button->Add<TreasureManager>();
    // The button's caption doubles as the countdown text.
    manager->chestTimer = captionObject->Get<eng::Text>();
    auto* finger = button->Add<BonusFinger>();
    finger->bonusType = BonusType::treasure;
    finger->fingerImage = Finger(button, "Finger", 56, 44, 64);

    AnimationManager* menu = mw::Menu(menus, "TreasureChest", "Treasure", kPanel);
    eng::Object* window = &menu->object();
    eng::Object* panel = mw::Panel(*menu);
    manager->mainRewardWindow = window;
    mw::Label(panel, "Text", "Pick a chest!", 44, {0, -250}, {520, 64});

    auto* hunt = window->Add<plat::TreasureHunt>();
    // One free round, then a flat cost of 1, because the increase per round is 0.
    hunt->initialFreeRounds = 1;
    hunt->_InitialRoundCost = 1;
    hunt->_ExtraCostPerRound = 0;
    const eng::Ref<TreasureManager> m(manager);
    // Turns the table into the hunt's prize list. The first row becomes the picture "gem", the
    // label "+1 gem", weight 40 and an action that calls AddGem.
    for (const ChestSlot& s : kChestSlots)
        hunt->prizes.push_back({Art(s.pays), Label(s.pays), s.probability, Handler(m, s.pays)});
    BuildChests(*hunt, panel);
    manager->controller = hunt;

    eng::Object* popup = eng::CreateWidget(panel, "WinPopup", eng::RectLayout::Fixed({540, 120}), {0, 170});
    // The ribbon is only for show, so it lets presses through to whatever lies beneath it.
    popup->Add<eng::Image>("ribbon")->raycastTarget = false;
    eng::Text* line = mw::Label(popup, "Text", "", 44, {0, -8}, {400, 70}, eng::Color::White());
    line->Outline(mw::kRibbonOutline, 6);
    popup->SetActive(false);
    manager->winPopup = popup;
    manager->winPopupText = line;

    // The watch-video offer, shown by the chest game's should-buy event.
    eng::Button* video = mw::Button(*menu, panel, "VideoOffer", "button_blue", "One more pick: watch a video",
                                    {0, 300}, {520, 100}, "CheckRewardedAds", [](AnimationManager&) {});
    eng::Object* offer = &video->object();
    const eng::Ref<eng::Object> o(offer);
    // Drops whatever mw::Button attached, so a press runs only the listener added next.
    video->onClick.Clear();
    // Asks for the video first and then hides the offer, so it can't be pressed again until the
    // should-buy event shows it anew.
    video->AddListener([m, o] {
        if (m) m.Get()->CheckRewardedAds();
        if (o) o.Get()->SetActive(false);
    });
    ComponentButton::Bind(*video, "TreasureManager", "CheckRewardedAds");
    offer->SetActive(false);
    hunt->onShouldBuy.Add([o] {
        if (o) o.Get()->SetActive(true);
    });
    hunt->onRoundStarted.Add([o, p = eng::Ref<eng::Object>(popup)](int) {
        if (p) p.Get()->SetActive(false);
    });
    // The report isn't needed here; the manager is just told that the round is over.
    hunt->onRoundEnded.Add([m](const plat::RoundReport&) {
        if (m) m.Get()->TreasureEnd();
    });
    mw::CloseButton(*menu);

    eng::Button* open = button->Add<eng::Button>();
    manager->chestButton = open;
    const eng::Ref<eng::Object> w(window);
    // Opening only activates the window, which was built once above and is reused for later
    // visits.
    open->AddListener([w] {
        if (w) w.Get()->SetActive(true);
    });
    ComponentButton::Bind(*open, "Chest", "Open");
}

}  // namespace map_bonus
