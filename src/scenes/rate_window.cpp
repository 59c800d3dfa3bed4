// The rate prompt's window: five stars, the question and the two answers, bound to Rate's buttons.

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "progress/menus/animation_manager.h"
#include "rewards/rate/rate.h"
#include "scenes/menu_widgets.h"
#include "scenes/reward_windows.h"
#include "scenes/scene_menus.h"

namespace reward_windows {
namespace mw = menu_widgets;

// The window and the Rate component live on separate objects: Rate holds the window through
// rateWindow, and the buttons reach Rate through the handlers.
void BuildRateWindow(eng::Engine& engine) {
    eng::Object* canvas = scene_menus::MenusCanvas(engine);
    AnimationManager* menu = mw::Menu(canvas, "RateWindow", "Rate us", {580, 600});
    eng::Object* panel = mw::Panel(*menu);
    // The offsets form a shallow arc, the middle star 30 pixels above the outer two.
    const float xs[5] = {-180, -90, 0, 90, 180}, ys[5] = {-110, -130, -140, -130, -110};
    for (int i = 0; i < 5; ++i)
        mw::Picture(panel, "Star" + std::to_string(i + 1), "star", {xs[i], ys[i]}, {84, 84});
    mw::Label(panel, "Text", "Enjoying Pomelia?\nTell others in the store!", 36, {0, 10}, {480, 110});

    eng::Object* holder = engine.CreateObject("Rate");
    // Both handlers copy this Ref and test it on every click, so a click while it is empty does
    // nothing.
    const eng::Ref<Rate> rate(holder->Add<Rate>());
    // Points at the whole menu object and not at the panel inside it, so Rate can act on the
    // complete window.
    rate->rateWindow = &menu->object();
    mw::Button(*menu, panel, "Rate", "button_green", "Rate", {0, 150}, {300, 110}, "OnRateButton",
               [rate](AnimationManager&) {
                   if (rate) rate->OnRateButton();
               });
    mw::Button(*menu, panel, "Later", "ui_button_grey", "Later", {0, 255}, {220, 80}, "OnCancelRateButton",
               [rate](AnimationManager&) {
                   if (rate) rate->OnCancelRateButton();
               });
}

}  // namespace reward_windows
