// The map's buttons for the daily-rewards calendar and the achievement window, down the right edge under
// the top bar (the wheel and the chest have the left edge): a round button with its icon and a caption,
// found by the headless tool as "Daily/Open" and "Achievements/Open".

#include <functional>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/menus/component_button.h"
#include "rewards/achievements/achievement_window.h"
#include "rewards/daily/daily_reward_badge.h"
#include "rewards/daily/daily_reward_menu.h"
#include "scenes/menu_widgets.h"
#include "scenes/reward_windows.h"

namespace reward_windows {
namespace mw = menu_widgets;
namespace {

constexpr eng::Vec2 kButtonSize{112, 112};
// Centres, canvas pixels from the top-right corner, under the VIP badge.
constexpr float kFromRight = 96;
constexpr float kDailyTop = 330, kAchievementsTop = 500;

eng::Button* IconButton(eng::Object* canvas, const char* name, const char* icon, const char* caption,
                        float top) {
    eng::Object* holder =
        eng::CreateWidget(canvas, name, eng::RectLayout::Fixed(kButtonSize, {1, 0}), {-kFromRight, top});
    eng::Object* open = eng::CreateWidget(holder, "Open", eng::RectLayout::Stretch());
    open->Add<eng::Image>("boost_button");
    mw::Picture(open, "Icon", icon, {0, 0}, {74, 74});
    mw::Label(holder, "Caption", caption, 28, {0, kButtonSize.y * 0.56f}, {180, 40}, eng::Color::White())
        ->Outline(eng::Color::Hex(0x1E1A5C), 5);
    eng::Button* button = open->Add<eng::Button>();
    ComponentButton::Bind(*button, name, "Open");
    return button;
}

}  // namespace

void BuildRewardButtons(eng::Engine& engine) {
    eng::Object* canvas = engine.Find("CanvasMap");
    if (!canvas) return;
    eng::Button* daily = IconButton(canvas, "Daily", "icon_calendar", "Daily", kDailyTop);
    daily->AddListener([] {
        if (DailyRewardMenu* menu = DailyRewardMenu::instance.Get()) menu->ShowWindow();
    });
    // The alert badge while today's reward waits.
    daily->object().Add<DailyRewardBadge>()->badge =
        mw::Picture(&daily->object(), "Badge", "badge_alert", {42, -42}, {46, 46});
    eng::Button* achievements = IconButton(canvas, "Achievements", "icon_trophy", "Awards", kAchievementsTop);
    auto* run = achievements->object().Add<AchievementRunButton>();
    const eng::Ref<AchievementRunButton> ref(run);
    achievements->AddListener([ref] {
        if (ref) ref->OnClick();
    });
}

}  // namespace reward_windows
