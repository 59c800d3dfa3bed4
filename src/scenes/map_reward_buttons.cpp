// The map's buttons for the daily-rewards calendar and the achievement window, down the left edge under
// the top bar: a round button with its icon and a caption, found by the headless tool as
// "Daily/Open" and "Achievements/Open".

#include <functional>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/achievements/achievement_window.h"
#include "rewards/daily/daily_reward_menu.h"
#include "scenes/menu_widgets.h"
#include "scenes/reward_windows.h"

namespace reward_windows {
namespace mw = menu_widgets;
namespace {

constexpr eng::Vec2 kButtonSize{104, 104};
constexpr float kFromLeft = 18;
constexpr float kDailyTop = 150, kAchievementsTop = 292;

eng::Button* IconButton(eng::Object* canvas, const char* name, const char* icon, const char* caption,
                        float top) {
    eng::Object* holder = eng::CreateWidget(
        canvas, name, eng::RectLayout::Fixed({kButtonSize.x, kButtonSize.y + 30}, {0, 0}, {0, 0}),
        {kFromLeft, top});
    eng::Object* open =
        eng::CreateWidget(holder, "Open", eng::RectLayout::Fixed(kButtonSize, {0.5f, 0}, {0.5f, 0}));
    open->Add<eng::Image>("boost_button");
    mw::Picture(open, "Icon", icon, {0, 0}, {66, 66});
    mw::Label(holder, "Caption", caption, 26, {0, 54}, {130, 34}, eng::Color::White())
        ->Outline(eng::Color::Hex(0x1E1A5C), 3);
    return open->Add<eng::Button>();
}

}  // namespace

void BuildRewardButtons(eng::Engine& engine) {
    eng::Object* canvas = engine.Find("CanvasMap");
    if (!canvas) return;
    IconButton(canvas, "Daily", "icon_calendar", "Daily", kDailyTop)->AddListener([] {
        if (DailyRewardMenu* daily = DailyRewardMenu::instance.Get()) daily->ShowWindow();
    });
    eng::Button* achievements = IconButton(canvas, "Achievements", "icon_trophy", "Awards", kAchievementsTop);
    auto* run = achievements->object().Add<AchievementRunButton>();
    const eng::Ref<AchievementRunButton> ref(run);
    achievements->AddListener([ref] {
        if (ref) ref->OnClick();
    });
}

}  // namespace reward_windows
