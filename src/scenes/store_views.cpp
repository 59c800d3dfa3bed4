/*
 * Builds the VIP badge and offer button on the map's button bar, and the VIP info window as a
 * template. Each badge is a menu button with a view component on it, and the view is handed the
 * text of a pill label to write to. Click handlers hold no pointers: they get the menu's
 * AnimationManager and look the view up from there. The map part needs the "MapMain" bar to exist
 * already, while the templates are registered separately.
 */
#include "scenes/store_views.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/menus/animation_manager.h"
#include "scenes/menu_widgets.h"
#include "store/promo/promo_offer.h"
#include "store/promo/promo_offer_view.h"
#include "store/vip/vip_button.h"
#include "store/vip/vip_info_view.h"

namespace store_views {
namespace mw = menu_widgets;
namespace {

// Canvas pixels from the centre: the badges sit under the top bar, the VIP badge under the gems chip and
// the offer button under the lives chip.
constexpr eng::Vec2 kVipAt{292, -470};
constexpr eng::Vec2 kPromoAt{-292, -470};
constexpr eng::Vec2 kBadgeSize{112, 112};
const eng::Color kPillInk = eng::Color::Hex(0x2A0F4A);

// A pill label hanging under a badge.
eng::Text* BadgePill(eng::Object* badge, const char* name, eng::Color colour, eng::Vec2 size, float y) {
    // With y counted downwards from the badge's centre, a 40 high pill at 50 spans 30 to 70 and so
    // hangs 14 pixels below the 112 pixel badge, whose edge is at 56.
    eng::Object* pill = eng::CreateWidget(badge, name, eng::RectLayout::Fixed(size), {0, y});
    // Half the height as the corner size keeps the ends round. The pill is no raycast target, so
    // it does not take presses meant for the badge.
    pill->Add<eng::Image>("ui_capsule", colour)->Sliced(0.5f, size.y / 2).raycastTarget = false;
    // The text box is smaller than the pill: 92 by 40 leaves 76 by 34 for the label.
    eng::Text* text =
        mw::Label(pill, "Label", "", 28, {0, -1}, {size.x - 16, size.y - 6}, eng::Color::White());
    text->Outline(kPillInk, 3);
    return text;
}

void BuildVipBadge(AnimationManager& bar) {
    eng::Button* button = mw::Button(bar, &bar.object(), "Vip", "boost_button", "", kVipAt, kBadgeSize,
                                     "ShowVipInfo", [](AnimationManager& m) {
                                         // VipButton is added only after the button has been made,
                                         // so the handler finds it at the click. A missing child
                                         // or component makes the click do nothing.
                                         if (eng::Object* o = m.object().Find("Vip"))
                                             if (VipButton* vip = o->Get<VipButton>()) vip->ShowVipInfo();
                                     });
    eng::Object* badge = &button->object();
    mw::Picture(badge, "Icon", "vip_crown", {0, -6}, {74, 74});
    VipButton* vip = badge->Add<VipButton>();
    vip->vipPointText = BadgePill(badge, "Points", eng::Color::Hex(0xFFB020), {92, 40}, 50);
}

void BuildPromoButton(AnimationManager& bar) {
    eng::Button* button = mw::Button(bar, &bar.object(), "PromoOffer", "boost_button", "", kPromoAt,
                                     kBadgeSize, "OpenPromoWindow", [](AnimationManager& m) {
                                         // Searched from the bar, because the offer's owner at the
                                         // top of the scene has the name "PromoOffer" too.
                                         // Renaming the button means changing this string as well.
                                         if (eng::Object* o = m.object().Find("PromoOffer"))
                                             if (PromoOfferView* view = o->Get<PromoOfferView>())
                                                 view->OpenPromoWindow();
                                     });
    eng::Object* badge = &button->object();
    mw::Picture(badge, "Icon", "promo_gift", {0, -6}, {80, 80});
    PromoOfferView* view = badge->Add<PromoOfferView>();
    view->isWindow = false;
    view->shortExpirationLabel = true;
    view->canBeDisabled = true;
    view->ExpirationTimeLabel = BadgePill(badge, "Time", eng::Color::Hex(0xFF5A8A), {128, 40}, 50);
}

eng::Object* BuildVipInfo(eng::Engine&, eng::Object* parent) {
    AnimationManager* menu = mw::Menu(parent, "VipInfo", "VIP", {600, 700});
    eng::Object* panel = mw::Panel(*menu);
    // The view sits on the menu's root object, not on the panel: the "ShowShop" handler below
    // looks for it on m.object().
    VipInfoView* view = menu->object().Add<VipInfoView>();
    mw::Picture(panel, "Crown", "vip_crown", {0, -190}, {170, 170});
    mw::Label(panel, "Perk", "No lives lost while\nyour VIP days last!", 34, {0, -55}, {480, 100});
    eng::Object* clock = eng::CreateWidget(panel, "Countdown", eng::RectLayout::Fixed({380, 76}), {0, 45});
    clock->Add<eng::Image>("ui_capsule", eng::Color::Hex(0x6A34A0))->Sliced(0.5f, 38).raycastTarget = false;
    // The view fills in this text and the points text below; both start empty.
    view->countdownText = mw::Label(clock, "Label", "", 44, {0, -2}, {340, 64}, eng::Color::White());
    view->countdownText->Outline(kPillInk, 4);
    view->vipPointText = mw::Label(panel, "Points", "", 34, {0, 125}, {480, 50});
    mw::Button(*menu, panel, "Shop", "button_green", "Get VIP days", {0, 235}, {380, 116}, "ShowShop",
               [](AnimationManager& m) {
                   if (VipInfoView* v = m.object().Get<VipInfoView>()) v->ShowShop();
               });
    mw::CloseButton(*menu);
    // The root goes back to the caller, with the window already placed under the given parent.
    return &menu->object();
}

}  // namespace

// Call it once the map's menus are built, since the bar is looked up by name. Without the bar the
// offer owner and the canvas are still made, and just the two badges are left out.
void BuildMapStoreViews(eng::Engine& engine) {
    engine.CreateObject("PromoOffer")->Add<PromoOffer>();
    eng::CreateCanvas(engine, VipButton::kInfoCanvas, kGlobalCanvasOrder);
    eng::Object* barObject = engine.Find("MapMain");
    AnimationManager* bar = barObject ? barObject->Get<AnimationManager>() : nullptr;
    if (!bar) return;
    BuildVipBadge(*bar);
    BuildPromoButton(*bar);
}

// One call covers both store windows, the VIP info and the shop's promotion.
void RegisterStoreTemplates(eng::Engine& engine) {
    engine.RegisterTemplate(VipButton::kInfoTemplate, BuildVipInfo);
    RegisterShopPromoTemplate(engine);
}

}  // namespace store_views
