// The prize wheel: its map button and its window. The prize table is this scene's data.

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/minigames/prize_wheel.h"
#include "platform/minigames/wheel_face.h"
#include "progress/menus/animation_manager.h"
#include "progress/menus/component_button.h"
#include "rewards/bonus/bonus_finger.h"
#include "rewards/wheel/fortune_wheel_manager.h"
#include "scenes/map_bonus.h"
#include "scenes/menu_widgets.h"
#include "services/ads/rewarded_video_gate.h"
#include "sound/sound_base.h"

namespace map_bonus {
namespace mw = menu_widgets;
namespace {

// A new kind needs a case in both Art and Handler. Without one its slot shows a gem and gets an
// empty callback.
enum class Pays { Gems, ColorBalls, Aim, Spin };

// One slot of the wheel: what it pays, how much, how likely (relative weights, here out of 100).
struct WheelSlot {
    Pays pays;
    int amount;
    // Added up by kind, gems hold 22 + 12 + 6 = 40 of the 100, colour balls 16 + 9 = 25, aims 16 +
    // 9 = 25 and the extra spin 10.
    float probability;
};

// Clockwise from the slot under the pointer at rest.
constexpr WheelSlot kWheelSlots[] = {
    {Pays::Gems, 3, 22}, {Pays::ColorBalls, 1, 16}, {Pays::Gems, 5, 12},      {Pays::Aim, 1, 16},
    {Pays::Spin, 1, 10}, {Pays::Gems, 10, 6},       {Pays::ColorBalls, 2, 9}, {Pays::Aim, 2, 9},
};

constexpr float kWheelTop = 320;  // the wheel button's centre, canvas pixels from the top
// The panel reaches 440 below its centre. The wheel ends at -100 + 250 = 150, the free-spin button
// covers 210 to 306 and the paid one 310 to 406, so resizing the panel or the wheel means moving
// those offsets too.
constexpr eng::Vec2 kPanel{660, 880};
// Y grows downward, so -100 lifts the wheel above the panel's centre. An icon 120 tall, centred
// 156 from the hub and upright at the top, reaches out to 216, inside the wheel's radius of 250.
constexpr float kWheelY = -100, kWheelSize = 500, kIconRadius = 156;

const char* Art(Pays p) {
    switch (p) {
        case Pays::Gems:
            return "gem";
        case Pays::ColorBalls:
            return "boost_colorball";
        case Pays::Aim:
            return "boost_aim";
        case Pays::Spin:
            return "icon_wheel";
    }
    return "gem";
}

std::string Label(const WheelSlot& s) {
    // A spin slot ignores its amount; five gems read "x5".
    return s.pays == Pays::Spin ? std::string("Spin!") : fmt::format("x{}", s.amount);
}

// Wraps a slot's payout in a callback that the wheel keeps with the prize. The callback carries
// its own copy of the amount and tests the manager handle when it runs, so with no manager left it
// pays nothing.
std::function<void()> Handler(const eng::Ref<FortuneWheelManager>& m, const WheelSlot& s) {
    const int n = s.amount;
    switch (s.pays) {
        case Pays::Gems:
            return [m, n] {
                if (m) m.Get()->AddGems(n);
            };
        case Pays::ColorBalls:
            return [m, n] {
                if (m) m.Get()->AddColorfulBomb(n);
            };
        case Pays::Aim:
            return [m, n] {
                if (m) m.Get()->Aim(n);
            };
        case Pays::Spin:
            return [m] {
                if (m) m.Get()->OneMoreSpeen();
            };
    }
    return {};
}

// The wheel widget with its pointer and the prize icons riding on it.
plat::PrizeWheel* BuildWheelWidget(eng::Object* window, eng::Object* panel, FortuneWheelManager& manager) {
    // The wheel component sits on the window, while its face and pointer are widgets of the panel
    // and are handed to it below.
    auto* wheel = window->Add<plat::PrizeWheel>();
    wheel->initialFreeRounds = 1;
    wheel->_InitialRoundCost = 1;
    wheel->_ExtraCostPerRound = 0;
    wheel->iconRadius = kIconRadius;
    eng::Object* faceObject =
        eng::CreateWidget(panel, "WheelFace", eng::RectLayout::Fixed({kWheelSize, kWheelSize}), {0, kWheelY});
    wheel->face = faceObject->Add<plat::WheelFace>();
    const eng::Ref<FortuneWheelManager> m(&manager);
    for (size_t i = 0; i < std::size(kWheelSlots); ++i) {
        const WheelSlot& s = kWheelSlots[i];
        // prizes and icons grow together, one entry each per slot, so icon i belongs to prize i.
        // Skipping a slot in just one of them would shift the pictures against the payouts.
        wheel->prizes.push_back({Art(s.pays), Label(s), s.probability, Handler(m, s)});
        // No offset is given here: the wheel is handed the icons and iconRadius instead. Names
        // count from one, Prize1 to Prize8.
        eng::Object* icon = eng::CreateWidget(faceObject, "Prize" + std::to_string(i + 1),
                                              eng::RectLayout::Fixed({110, 120}));
        mw::Picture(icon, "Picture", Art(s.pays), {0, -14}, {78, 78});
        mw::Label(icon, "Amount", Label(s), 34, {0, 40}, {110, 44}, eng::Color::White())
            ->Outline(eng::Color::Hex(0x3A1250), 5);
        wheel->icons.push_back(icon);
    }
    // The centre lands at -100 - 250 + 26 = -324, which is 26 inside the rim's top at -350. Being
    // 96 tall, the pointer sticks out 22 above the rim.
    eng::Object* pointer = eng::CreateWidget(panel, "Pointer", eng::RectLayout::Fixed({70, 96}),
                                             {0, kWheelY - kWheelSize / 2 + 26});
    wheel->pointer = pointer->Add<plat::WheelPointer>();
    // A tick per peg, never two on top of each other while the wheel races.
    wheel->onPeg.Add([] { sounds::PlayLimit(&SoundBase::kreakWheel); });
    return wheel;
}

// The prize line over the wheel once it has landed: rays, the prize's picture and the line.
eng::Object* BuildWinPopup(eng::Object* panel, FortuneWheelManager& manager) {
    eng::Object* popup =
        eng::CreateWidget(panel, "WinPopup", eng::RectLayout::Fixed({kWheelSize, kWheelSize}), {0, kWheelY});
    popup->Add<eng::Image>("prize_rays")->raycastTarget = false;
    // The first child is the prize line, on a ribbon of its own.
    eng::Object* line = eng::CreateWidget(popup, "Line", eng::RectLayout::Fixed({540, 116}), {0, 168});
    line->Add<eng::Image>("ribbon")->raycastTarget = false;
    eng::Text* text = line->Add<eng::Text>("", 44, eng::Color::White());
    text->shrinkToFit = true;
    text->Outline(mw::kRibbonOutline, 6);
    // Made after the line, which has to stay the first child. The gem is only the starting
    // picture.
    manager.rewardImage = mw::Picture(popup, "RewardImage", "gem", {0, -10}, {180, 180})->Get<eng::Image>();
    popup->SetActive(false);
    return popup;
}

}  // namespace

void BuildWheel(eng::Object* hud, eng::Object* menus) {
    eng::Object* captionObject = nullptr;
    // MapButton fills captionObject, so it has to run before the timer text is taken from it.
    eng::Object* button = MapButton(hud, "Wheel", "icon_wheel", kWheelTop, &captionObject);
    // It sits on the map button, not on the window that gets hidden and shown. It must exist
    // before the wheel is built, because the prize callbacks take a handle to it.
    auto* manager = button->Add<FortuneWheelManager>();
    manager->wheelTimer = captionObject->Get<eng::Text>();
    manager->iconIndicator = mw::Picture(button, "Badge", "badge_alert", {46, -46}, {46, 46});
    auto* finger = button->Add<BonusFinger>();
    finger->bonusType = BonusType::wheel;
    finger->fingerImage = Finger(button, "Finger", 56, 44, 64);

    AnimationManager* menu = mw::Menu(menus, "FortuneWheel", "Lucky wheel", kPanel);
    eng::Object* window = &menu->object();
    eng::Object* panel = mw::Panel(*menu);
    manager->mainRewardWindow = window;
    plat::PrizeWheel* wheel = BuildWheelWidget(window, panel, *manager);
    manager->controller = wheel;
    manager->winPopup = BuildWinPopup(panel, *manager);
    const eng::Ref<FortuneWheelManager> m(manager);
    // When a round ends the coin sound plays in any case; the manager, if still there, is told
    // only the prize's picture.
    wheel->onRoundEnded.Add([m](const plat::RoundReport& r) {
        sounds::Play(&SoundBase::coins);
        if (m) m.Get()->WheelEnd(r.picture);
    });

    eng::Button* free = mw::Button(*menu, panel, "FreeSpin", "button_green", "Free spin!", {0, 258},
                                   {380, 96}, "FreeSpin", [m](AnimationManager&) {
                                       if (m) m.Get()->FreeSpin();
                                   });
    ComponentButton::Bind(*free, "FortuneWheelManager", "FreeSpin");
    manager->freeSpinImg = &free->object();
    eng::Button* paid = mw::Button(*menu, panel, "VideoSpin", "button_blue", "Spin for a video", {0, 358},
                                   {420, 96}, "CheckRewardVideo", [m](AnimationManager&) {
                                       if (m) m.Get()->CheckRewardVideo();
                                   });
    ComponentButton::Bind(*paid, "FortuneWheelManager", "CheckRewardVideo");
    paid->object().Add<RewardedVideoGate>();  // greyed while no video is ready
    manager->paidButton = paid;
    manager->fingerTip = Finger(&free->object(), "Finger", 150, 40, 70);

    eng::Button* close = mw::CloseButton(*menu);
    manager->closeButton = close;
    manager->closeIndicator = Finger(&close->object(), "Finger", -40, 60, 60);
    manager->closeIndicator.Get()->SetActive(false);

    eng::Button* open = button->Add<eng::Button>();
    const eng::Ref<eng::Object> w(window);
    // Opening just activates the window, which mw::Menu left hidden.
    open->AddListener([w] {
        if (w) w.Get()->SetActive(true);
    });
    ComponentButton::Bind(*open, "Wheel", "Open");
}

}  // namespace map_bonus
