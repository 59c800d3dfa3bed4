// The daily-rewards window: seven day tiles (the seventh wide, the week's big prize), the countdown, the
// claim button (or the close button once today's reward is taken), and the reward panel with its
// video doubling. The reward list is this scene's data.

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/calendar/daily_rewards_calendar.h"
#include "progress/menus/animation_manager.h"
#include "progress/menus/component_button.h"
#include "rewards/daily/daily_reward_menu.h"
#include "rewards/daily/integration_daily_rewards.h"
#include "scenes/menu_widgets.h"
#include "scenes/reward_windows.h"
#include "scenes/scene_menus.h"

namespace reward_windows {
namespace mw = menu_widgets;
namespace {

using Daily = IntegrationDailyRewards;

// The week of rewards: day N is entry N - 1.
const std::vector<plat::Reward> kRewards = {
    {Daily::kCoins, 2, "gem"},
    {Daily::kAimBoost, 1, "boost_aim"},
    {Daily::kCoins, 3, "gem"},
    {Daily::kColorBallBoost, 1, "boost_colorball"},
    {Daily::kExtraSwitchBallsBoost, 1, "boost_extra"},
    {Daily::kCoins, 5, "gem"},
    {Daily::kColorBallBoost, 3, "boost_colorball"},
};

// Sizes and offsets are in canvas units. Three tiles of 186 with two gaps of 14 span 586, which
// leaves 37 free on either side of the 660-wide panel.
constexpr eng::Vec2 kPanelSize{660, 1000};
constexpr eng::Vec2 kTileSize{186, 228};
// The width must stay equal to three normal tiles plus two gaps (3 * 186 + 2 * 14 = 586), or the
// seventh day no longer lines up with the rows of three. Change it together with kTileSize.x or
// kTileGap.
constexpr eng::Vec2 kWideTileSize{586, 170};
constexpr float kTileGap = 14;
constexpr float kFirstRowY = -262;
constexpr float kWideRowY = 166;
// Background colour a tile is created with. The claim colour below is handed to the tile as data
// instead of being painted here.
const eng::Color kToCome = eng::Color::Hex(0xE6DAF8);
const eng::Color kClaimColour = eng::Color::Hex(0xFFDB6E);
const eng::Color kAmountInk = eng::Color::Hex(0x7A3A12);

// Builds one day tile under `panel` and wires its parts into a DayTile, which the caller must
// append to the calendar's list. The labels and the reward picture are created empty: nothing here
// reads the reward list, so a tile knows just its day number and its parts.
plat::DayTile* BuildTile(eng::Object* panel, int day, eng::Vec2 at, bool wide) {
    const eng::Vec2 size = wide ? kWideTileSize : kTileSize;
    eng::Object* o = eng::CreateWidget(panel, "Day" + std::to_string(day), eng::RectLayout::Fixed(size), at);
    auto* background = o->Add<eng::Image>("calendar_tile", kToCome);
    background->Sliced(0.2f, 40);
    // Neither the background nor the glow takes part in pointer hit tests, so decoration does not
    // catch a press.
    background->raycastTarget = false;
    eng::Object* glow = eng::CreateWidget(o, "Glow", eng::RectLayout::Stretch(-10));
    auto* glowImage = glow->Add<eng::Image>("calendar_glow");
    glowImage->Sliced(0.22f, 48);
    glowImage->raycastTarget = false;
    auto* tile = o->Add<plat::DayTile>();
    tile->day = day;
    tile->claimColor = kClaimColour;
    tile->background = background;
    tile->readyGlow = glow;
    // The wide tile is laid out sideways: both texts at the left, the picture right of the centre
    // and the claimed mark near the right edge (240 + 35 = 275, inside the half-width of 293). The
    // normal tile stacks day, picture and amount instead.
    if (wide) {
        tile->dayText = mw::Label(o, "DayText", "", 36, {-160, -40}, {220, 50}, mw::kInk);
        tile->amountText = mw::Label(o, "Amount", "", 34, {-160, 24}, {240, 50}, kAmountInk);
        tile->picture = mw::Picture(o, "Picture", "", {130, 0}, {130, 130})->Get<eng::Image>();
        // The mark is kept as a whole object, like the glow, while `picture` keeps the Image
        // component found on its object.
        tile->claimedMark = mw::Picture(o, "Claimed", "boost_tick", {240, 46}, {70, 70});
    } else {
        tile->dayText = mw::Label(o, "DayText", "", 32, {0, -84}, {160, 44}, mw::kInk);
        tile->picture = mw::Picture(o, "Picture", "", {0, -22}, {88, 88})->Get<eng::Image>();
        // Set for the narrow tile alone, whose amount label is 170 wide and 64 high. The wide tile
        // has a 240-wide label and keeps the component's default.
        tile->wrapAfter = 14;
        tile->amountText = mw::Label(o, "Amount", "", 24, {0, 66}, {170, 64}, kAmountInk);
        tile->claimedMark = mw::Picture(o, "Claimed", "boost_tick", {58, -26}, {60, 60});
    }
    return tile;
}

// The panel over the calendar after a claim: the reward, its line, the double button and OK.
void BuildRewardPanel(AnimationManager& menu, plat::DailyRewardsCalendar& calendar) {
    // The root stretches over the whole window and carries a translucent dark image, so the
    // calendar stays visible but dimmed behind the smaller panel. Picture, text, double button and
    // root are all stored in `calendar`, which drives them from then on.
    eng::Object* root = eng::CreateWidget(&menu.object(), "RewardPanel", eng::RectLayout::Stretch());
    root->Add<eng::Image>("", eng::Color{0.05f, 0.02f, 0.12f, 0.55f});
    eng::Object* panel = eng::CreateWidget(root, "Image", eng::RectLayout::Fixed({540, 620}), {0, -20});
    panel->Add<eng::Image>("panel");
    // The offset of -310 is half the panel's height of 620, so the ribbon is centred on the
    // panel's edge and sticks out by half its own height.
    eng::Object* ribbon = eng::CreateWidget(panel, "Ribbon", eng::RectLayout::Fixed({420, 120}), {0, -310});
    ribbon->Add<eng::Image>("ribbon")->raycastTarget = false;
    mw::Label(ribbon, "Title", "Well done!", 48, {0, -8}, {300, 70}, eng::Color::White())
        ->Outline(mw::kRibbonOutline, 5);
    calendar.rewardPicture = mw::Picture(panel, "Picture", "gem", {0, -130}, {170, 170})->Get<eng::Image>();
    calendar.rewardText = mw::Label(panel, "Text", "", 40, {0, 20}, {460, 60});
    // The click handlers hold a Ref and test it before the call, so a press that arrives after the
    // calendar is gone does nothing. A captured raw pointer would dangle in that case.
    eng::Button* twice =
        mw::Button(menu, panel, "Double", "button_blue", "Double it!", {0, 130}, {360, 100}, "DoublePrize",
                   [cal = eng::Ref<plat::DailyRewardsCalendar>(&calendar)](AnimationManager&) {
                       if (cal) cal->DoublePrize();
                   });
    mw::Label(&twice->object(), "Hint", "Watch a video", 26, {0, 62}, {300, 36}, mw::kInk);
    // The binding repeats the window's name and the action name given to the button above. Claim
    // is bound the same way; the two OK buttons are not.
    ComponentButton::Bind(*twice, "DailyRewardMenu", "DoublePrize");
    calendar.doubleButton = &twice->object();
    mw::Button(menu, panel, "Ok", "button_green", "OK", {0, 250}, {260, 100}, "CloseRewardPanel",
               [cal = eng::Ref<plat::DailyRewardsCalendar>(&calendar)](AnimationManager&) {
                   if (cal) cal->CloseRewardPanel();
               });
    calendar.rewardPanel = root;
    // Hidden last, once it is fully built and the calendar holds its root. The panel therefore
    // starts closed.
    root->SetActive(false);
}

}  // namespace

// Builds the window first, then the calendar on it, the tiles, the buttons and the reward panel,
// and finally the two components that work with the finished calendar. The order matters because
// each later step stores its pieces in the calendar or takes a pointer to it.
void BuildDailyRewards(eng::Engine& engine) {
    eng::Object* canvas = scene_menus::MenusCanvas(engine);
    AnimationManager* menu = mw::Menu(canvas, "DailyRewardMenu", "Daily rewards", kPanelSize);
    eng::Object* panel = mw::Panel(*menu);
    // The calendar lives on the window; its start (and every showing) re-reads the clock.
    auto* calendar = menu->object().Add<plat::DailyRewardsCalendar>();
    calendar->rewards = kRewards;
    calendar->keepOpen = true;

    // Distance between column centres: 186 + 14 = 200.
    const float step = kTileSize.x + kTileGap;
    // Days fill two rows of three, left to right. Day 5 gives column 1 and row 1, so it sits at x
    // = 0 and y = -262 + 242 = -20; day 1 sits at x = -200 and y = -262. Tiles are appended in day
    // order, so tile N - 1 belongs to day N, as in kRewards.
    for (int day = 1; day <= 6; ++day) {
        const int column = (day - 1) % 3, row = (day - 1) / 3;
        const eng::Vec2 at{(column - 1) * step, kFirstRowY + row * (kTileSize.y + kTileGap)};
        calendar->tiles.push_back(BuildTile(panel, day, at, false));
    }
    // Must follow the loop so that the seventh tile takes index 6, matching the last entry of the
    // reward list.
    calendar->tiles.push_back(BuildTile(panel, 7, {0, kWideRowY}, true));

    calendar->countdownText = mw::Label(panel, "Countdown", "", 30, {0, 300}, {580, 46}, mw::kInk);
    const eng::Ref<plat::DailyRewardsCalendar> cal(calendar);
    // Claim and Done share the position (0, 400) because they stand in for each other. Both
    // objects go to the calendar, and showing both at once would stack them.
    eng::Button* claim = mw::Button(*menu, panel, "Claim", "button_green", "Claim", {0, 400}, {340, 116},
                                    "ClaimPrize", [cal](AnimationManager&) {
                                        if (cal) cal->ClaimPrize();
                                    });
    ComponentButton::Bind(*claim, "DailyRewardMenu", "ClaimPrize");
    calendar->claimButton = &claim->object();
    // This handler uses the menu passed to it, so unlike Claim it needs no reference to the
    // calendar.
    calendar->closeButton = &mw::Button(*menu, panel, "Done", "button_blue", "OK", {0, 400}, {260, 110},
                                        "CloseMenu", [](AnimationManager& m) { m.CloseMenu(); })
                                 ->object();
    mw::CloseButton(*menu);
    BuildRewardPanel(*menu, *calendar);

    // The holder is created without a parent, so its components do not depend on the window being
    // active. Both receive the same calendar, and DailyRewardMenu also gets the window object
    // itself.
    eng::Object* holder = engine.CreateObject("DailyRewards");
    auto* pay = holder->Add<IntegrationDailyRewards>();
    pay->calendar = calendar;
    auto* daily = holder->Add<DailyRewardMenu>();
    daily->dailyRewardMainWindow = &menu->object();
    daily->calendar = calendar;
}

}  // namespace reward_windows
