/*
 * Builds the two parts of the cross-promotion: a small picture button on an existing HUD canvas,
 * and a confirmation window on a canvas of its own. Both use the same pattern: an outer holder
 * carries the controlling component, and an inner object is the part that is shown or hidden. The
 * holder is switched off while the component's fields are filled and switched on last, so the
 * component first runs with its parts in place.
 */
#include "scenes/crosspromo_widgets.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "progress/menus/animation_manager.h"
#include "scenes/menu_widgets.h"
#include "services/crosspromo/cp_confirmation_window.h"
#include "services/crosspromo/cp_widget.h"

namespace crosspromo_widgets {
namespace mw = menu_widgets;
namespace {

constexpr eng::Vec2 kWidgetSize{128, 128};
// Centre, canvas pixels from the top-right corner: the right column of map buttons, under the awards.
constexpr eng::Vec2 kWidgetAt{-96, 705};
// Leaves a rim of 17 on each side within the 128-wide frame.
constexpr float kIconSide = 94;
constexpr eng::Vec2 kPanelSize{600, 700};
constexpr float kWindowIconSide = 220;
constexpr const char* kWindowName = "CrossPromoWindow";
const eng::Color kTagColour = eng::Color::Hex(0xFF5A36);
const eng::Color kTagOutline = eng::Color::Hex(0x7A1A00);

// The small orange "AD" tag that marks a picture as an advertisement.
eng::Object* AdTag(eng::Object* parent, eng::Vec2 at, float scale) {
    // Size, text and text box grow with `scale`, while the outline stays 3 wide: at 1.3 the tag is
    // 83.2 by 52.
    eng::Object* tag =
        eng::CreateWidget(parent, "AdvertisingLabel", eng::RectLayout::Fixed(eng::Vec2{64, 40} * scale), at);
    tag->Add<eng::Image>("ui_pill", kTagColour)->raycastTarget = false;
    mw::Label(tag, "Text", "AD", 26 * scale, {0, -1}, eng::Vec2{56, 34} * scale, eng::Color::White())
        ->Outline(kTagOutline, 3);
    return tag;
}

void BuildWidget(eng::Object* canvas) {
    eng::Object* holder =
        eng::CreateWidget(canvas, "CrossPromoWidget", eng::RectLayout::Fixed(kWidgetSize, {1, 0}), kWidgetAt);
    // Kept apart from the holder so that the picture can be hidden while CPWidget stays active and
    // can show it again.
    eng::Object* shown = eng::CreateWidget(holder, "Widget", eng::RectLayout::Stretch());
    shown->Add<eng::Image>("crosspromo_frame");
    auto* button = shown->Add<eng::Button>();
    eng::Object* icon =
        eng::CreateWidget(shown, "Icon", eng::RectLayout::Fixed({kIconSide, kIconSide}), {0, -2});
    auto* image = icon->Add<eng::RawImage>();
    // The icon covers most of the button, so it must not take presses meant for it.
    image->raycastTarget = false;
    // Gives {36, -58} from the frame's centre: the 64-wide tag spans 4 to 68 and so juts 4 past
    // the frame's right edge at 64.
    eng::Object* tag = AdTag(shown, {kWidgetSize.x / 2 - 28, -kWidgetSize.y / 2 + 6}, 1);
    shown->SetActive(false);

    // Enabled only once its parts are set: the widget shows the current game when it is enabled.
    holder->SetActive(false);
    auto* widget = holder->Add<CrossPromotion::CPWidget>();
    widget->widget = shown;
    widget->image = image;
    widget->button = button;
    widget->advertisngLabel = tag;
    holder->SetActive(true);
}

void BuildWindow(eng::Engine& engine) {
    eng::Object* canvas = &eng::CreateCanvas(engine, "CanvasCrossPromo", kCanvasOrder)->object();
    eng::Object* holder = eng::CreateWidget(canvas, "CPConfirmationWindow", eng::RectLayout::Stretch());
    // The shown part is a menu of the scene: listed among the menus showing, and the back key cancels it.
    eng::Object* window = eng::CreateWidget(holder, kWindowName, eng::RectLayout::Stretch());
    window->Add<eng::Image>("", eng::Color{0.05f, 0.02f, 0.12f, 0.62f});  // dims and swallows presses
    eng::Object* panel = eng::CreateWidget(window, "Image", eng::RectLayout::Fixed(kPanelSize), {0, -20});
    panel->Add<eng::Image>("panel");
    eng::Object* ribbon = eng::CreateWidget(panel, "Ribbon", eng::RectLayout::Fixed({kPanelSize.x - 60, 140}),
                                            {0, -kPanelSize.y / 2});
    ribbon->Add<eng::Image>("ribbon")->raycastTarget = false;
    eng::Text* title =
        mw::Label(ribbon, "Title", "", 52, {0, -8}, {kPanelSize.x - 220, 86}, eng::Color::White());
    title->Outline(mw::kRibbonOutline, 6);

    // The frame is 220 + 50 = 270 wide, which leaves 25 around the icon.
    eng::Object* iconFrame = mw::Picture(panel, "IconFrame", "crosspromo_frame", {0, -120},
                                         {kWindowIconSide + 50, kWindowIconSide + 50});
    eng::Object* icon = eng::CreateWidget(
        iconFrame, "Icon", eng::RectLayout::Fixed({kWindowIconSide, kWindowIconSide}), {0, -3});
    auto* iconImage = icon->Add<eng::RawImage>();
    iconImage->raycastTarget = false;
    eng::Object* tag =
        AdTag(iconFrame, {(kWindowIconSide + 50) / 2 - 34, -(kWindowIconSide + 50) / 2 + 16}, 1.3f);
    eng::Text* description = mw::Label(panel, "Description", "", 32, {0, 90}, {kPanelSize.x - 100, 100});

    // Returns the button and hands its label back through the reference, since the confirmation
    // window needs both. Labels start empty here, as do the title and description.
    auto makeButton = [&](const char* name, const char* art, eng::Vec2 at, eng::Color outline,
                          eng::Text*& label) {
        eng::Object* o = eng::CreateWidget(panel, name, eng::RectLayout::Fixed({240, 110}), at);
        o->Add<eng::Image>(art);
        auto* b = o->Add<eng::Button>();
        label = mw::Label(o, "Label", "", 42, {0, -5}, {200, 80}, eng::Color::White());
        label->Outline(outline, 4);
        return b;
    };
    eng::Text* okLabel = nullptr;
    eng::Text* cancelLabel = nullptr;
    // The buttons are 240 wide and centred on -135 and 135, so they span -255 to -15 and 15 to
    // 255: a gap of 30 between them and 45 to each edge of the 600-wide panel.
    eng::Button* cancel =
        makeButton("CancelButton", "button_red", {-135, 230}, mw::kRibbonOutline, cancelLabel);
    eng::Button* ok = makeButton("OkButton", "button_green", {135, 230}, mw::kGreenOutline, okLabel);
    // Switched off before the menu component is added, so that adding it does not count as opening
    // the window.
    window->SetActive(false);
    auto* menu = window->Add<AnimationManager>();
    menu->popTarget = panel;

    holder->SetActive(false);
    auto* confirmation = holder->Add<CrossPromotion::CPConfirmationWindow>();
    confirmation->window = window;
    confirmation->title = title;
    confirmation->icon = iconImage;
    confirmation->advertisingLabel = tag;
    confirmation->description = description;
    confirmation->okButton = ok;
    confirmation->okButtonLabel = okLabel;
    confirmation->cancelButton = cancel;
    confirmation->cancelButtonLabel = cancelLabel;
    // Closing the menu, by the back key for one, ends in Cancel, so the confirmation logic hears
    // of it too. The handle covers a menu that outlives the component.
    menu->onClosing.Add([ref = eng::Ref<CrossPromotion::CPConfirmationWindow>(confirmation)] {
        if (CrossPromotion::CPConfirmationWindow* w = ref.Get()) w->Cancel();
    });
    holder->SetActive(true);
}

}  // namespace

void BuildCrossPromotion(eng::Engine& engine, const char* hudCanvasName) {
    // Without a canvas of that name there is no widget, but the window is still built.
    if (eng::Object* canvas = engine.Find(hudCanvasName)) BuildWidget(canvas);
    BuildWindow(engine);
}

}  // namespace crosspromo_widgets
