/*
 * Assembles hidden menu windows and their parts out of engine widgets. Menu makes the root, panel
 * and ribbon and returns the AnimationManager on the root. The button functions take that
 * controller back to tie a press to one of its operations, and Panel uses it to find the panel by
 * the name Menu gave it, so that name must match in both places.
 */
#include "scenes/menu_widgets.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progress/menus/animation_manager.h"

namespace menu_widgets {

namespace {
const eng::Color kDim{0.05f, 0.02f, 0.12f, 0.62f};
constexpr float kRibbonH = 140;
// The ribbon leaves the panel's top corners free for the close button.
constexpr float kCloseRoom = 150;
}  // namespace

eng::Text* Label(eng::Object* parent, const std::string& name, const std::string& text, float size,
                 eng::Vec2 at, eng::Vec2 box, eng::Color colour) {
    eng::Object* o = eng::CreateWidget(parent, name, eng::RectLayout::Fixed(box), at);
    // The floor applies to the size asked for: 20 becomes 26, while 44 stays 44.
    eng::Text* t = o->Add<eng::Text>(text, std::max(size, kMinText), colour);
    t->shrinkToFit = true;
    return t;
}

eng::Object* Picture(eng::Object* parent, const std::string& name, const std::string& art, eng::Vec2 at,
                     eng::Vec2 size) {
    eng::Object* o = eng::CreateWidget(parent, name, eng::RectLayout::Fixed(size), at);
    eng::Image* image = o->Add<eng::Image>(art);
    image->preserveAspect = true;
    // Pictures are often laid over buttons; one that took presses would keep them from the button.
    image->raycastTarget = false;
    return o;
}

AnimationManager* Menu(eng::Object* canvas, const std::string& name, const std::string& title,
                       eng::Vec2 panelSize) {
    eng::Object* root = eng::CreateWidget(canvas, name, eng::RectLayout::Stretch());
    // No art, only the tint over the whole canvas. Unlike the ribbon it keeps taking presses, so
    // widgets under an open menu do not react.
    root->Add<eng::Image>("", kDim);
    eng::Object* panel = eng::CreateWidget(root, "Image", eng::RectLayout::Fixed(panelSize), {0, -30});
    panel->Add<eng::Image>("panel");
    // Centred on the panel's top edge. On a panel 660 wide the ribbon is 510 and its title box
    // 360.
    eng::Object* ribbon = eng::CreateWidget(
        panel, "Ribbon", eng::RectLayout::Fixed({panelSize.x - kCloseRoom, kRibbonH}), {0, -panelSize.y / 2});
    ribbon->Add<eng::Image>("ribbon")->raycastTarget = false;
    Label(ribbon, "Title", title, 56, {0, -8}, {panelSize.x - kCloseRoom - 150, 86}, eng::Color::White())
        ->Outline(kRibbonOutline, 6);
    AnimationManager* menu = root->Add<AnimationManager>();
    menu->popTarget = panel;
    root->SetActive(false);
    return menu;
}

eng::Object* Panel(AnimationManager& menu) {
    return menu.object().Find("Image");
}

eng::Button* Button(AnimationManager& menu, eng::Object* parent, const std::string& name, const char* art,
                    const std::string& text, eng::Vec2 at, eng::Vec2 size, const std::string& operation,
                    std::function<void(AnimationManager&)> call) {
    eng::Object* o = eng::CreateWidget(parent, name, eng::RectLayout::Fixed(size), at);
    o->Add<eng::Image>(art);
    eng::Button* button = o->Add<eng::Button>();
    if (!text.empty())
        Label(o, "Label", text, 44, {0, -5}, {size.x - 36, size.y - 30}, eng::Color::White())
            ->Outline(kGreenOutline, 4);
    menu.Bind(*button, operation, std::move(call));
    return button;
}

eng::Button* ButtonOn(AnimationManager& menu, eng::Object* parent, const std::string& name, const char* art,
                      const std::string& text, eng::Vec2 at, eng::Vec2 size, const std::string& operation,
                      std::function<void(AnimationManager&, eng::Object& button)> call) {
    eng::Button* button =
        Button(menu, parent, name, art, text, at, size, operation, [](AnimationManager&) {});
    const eng::Ref<eng::Object> self(&button->object());
    // Button was given a call that does nothing, just to bind the operation. Its listener is
    // cleared before the real one is added; clearing afterwards would remove both.
    button->onClick.Clear();
    // Both handles are tested at press time, because the call takes references and cannot be given
    // a missing object.
    button->AddListener([self, owner = eng::Ref<AnimationManager>(&menu), call = std::move(call)] {
        if (self && owner) call(*owner.Get(), *self.Get());
    });
    return button;
}

eng::Button* CloseButton(AnimationManager& menu) {
    eng::Object* panel = Panel(menu);
    const eng::Vec2 size = panel->Get<eng::RectTransform>()->layout.size;
    // On a panel of 660 by 880 the centre lands at (312, -446), right at the corner.
    eng::Button* close =
        Button(menu, panel, "Close", "ui_button_grey", "X", {size.x / 2 - 18, -size.y / 2 - 6}, {88, 88},
               "CloseMenu", [](AnimationManager& m) { m.CloseMenu(); });
    return close;
}

}  // namespace menu_widgets
