/*
 * Turns a product into a hidden tree of widgets and hands back the window, its view and its two
 * buttons. Build lays out the frame from the top down and passes the product to Goods, which asks
 * it for each amount and draws a wide row for gems and a round chip for every other good it
 * delivers. The product is read only while building and no pointer to it is kept, so a later
 * change of its price or contents does not reach a window already built.
 */
#include "scenes/promo_window.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/purchase/purchase_types.h"
#include "scenes/goods_art.h"
#include "scenes/menu_widgets.h"
#include "store/promo/promo_offer_view.h"

namespace promo_window {
namespace mw = menu_widgets;
namespace {

// Positions in the window count from its centre with y growing downwards, so the top edge is at
// -450 and the right edge at 320.
constexpr eng::Vec2 kPanelSize{640, 900};
constexpr float kRibbonH = 140;
const eng::Color kOutline = eng::Color::Hex(0x2A0F4A);

// The pictures of the goods the window shows beside their amounts, in the order of the lower row.
struct Good {
    // Serves twice: the name asked of Product::Delivers and the name of the chip's object.
    const char* key;
    const char* art;
};
// An entry here is enough to give a good its chip. Four chips fit: their centres run from -210 to
// 210 and the outer edges reach 268 of 320. A fifth would reach 338, past the panel's side.
constexpr Good kSmallGoods[] = {{"aimBoost", goods_art::kAimBoost},
                                {"colorBallBoost", goods_art::kColorBallBoost},
                                {"extraSwitchBallsBoost", goods_art::kExtraSwitchBallsBoost},
                                {"Vip", goods_art::kVip}};

eng::Text* Outlined(eng::Object* parent, const char* name, const std::string& text, float size, eng::Vec2 at,
                    eng::Vec2 box, float outline = 4) {
    eng::Text* t = mw::Label(parent, name, text, size, at, box, eng::Color::White());
    t->Outline(kOutline, outline);
    return t;
}

// A round chip with the good's picture and its amount on a pill under it.
void SmallGood(eng::Object* panel, const Good& good, int count, float x, float y) {
    eng::Object* chip = mw::Picture(panel, good.key, "boost_button", {x, y}, {116, 116});
    mw::Picture(chip, "Icon", good.art, {0, -4}, {78, 78});
    eng::Object* pill = eng::CreateWidget(chip, "Count", eng::RectLayout::Fixed({104, 42}), {0, 52});
    // The last Sliced number is half the pill's height, here 21 of 42, as on the gem row (48 of
    // 96) and the timer (35 of 70); change the two together.
    pill->Add<eng::Image>("ui_capsule", eng::Color::Hex(0xFF5A8A))->Sliced(0.5f, 21).raycastTarget = false;
    // The VIP amount is a number of days, so it reads "1 day" or "3 days" where a boost reads
    // "x3".
    const bool vip = std::string_view(good.key) == "Vip";
    const std::string text =
        vip ? fmt::format("{} {}", count, count == 1 ? "day" : "days") : fmt::format("x{}", count);
    Outlined(pill, "Label", text, 28, {0, -1}, {96, 36}, 3);
}

void Goods(eng::Object* panel, const plat::Product& promo) {
    if (const int gems = promo.Delivers("gems"); gems > 0) {
        eng::Object* row = eng::CreateWidget(panel, "gems", eng::RectLayout::Fixed({420, 96}), {0, 10});
        row->Add<eng::Image>("ui_capsule", eng::Color::Hex(0x8A4FC8))->Sliced(0.5f, 48).raycastTarget = false;
        mw::Picture(row, "Icon", goods_art::kGems, {-150, 0}, {78, 78});
        Outlined(row, "Label", fmt::format("{} gems", gems), 46, {30, -2}, {300, 70});
    }
    // Goods with no amount are dropped before the chips are placed, so the row closes up instead
    // of leaving gaps.
    std::vector<std::pair<Good, int>> small;
    for (const Good& good : kSmallGoods)
        if (const int count = promo.Delivers(good.key); count > 0) small.emplace_back(good, count);
    constexpr float kStep = 140;
    // Centres the row on x = 0: three chips start at -140 * 2 / 2 = -140 and stand at -140, 0 and
    // 140, two stand at -70 and 70.
    const float first = -kStep * static_cast<float>(small.size() - 1) / 2;
    for (size_t i = 0; i < small.size(); ++i)
        SmallGood(panel, small[i].first, small[i].second, first + kStep * static_cast<float>(i), 128);
}

}  // namespace

Parts Build(eng::Object* parent, const plat::Product* promo, eng::Vec2 parkedAt) {
    Parts parts;
    eng::Object* window =
        eng::CreateWidget(parent, "PromoWindow", eng::RectLayout::Fixed(kPanelSize), parkedAt);
    window->Add<eng::Image>("panel");
    parts.window = window;

    // Centred on the panel's top edge, so half of the ribbon's 140 pixels stand out above the
    // panel.
    eng::Object* ribbon = eng::CreateWidget(
        window, "Ribbon", eng::RectLayout::Fixed({kPanelSize.x - 150, kRibbonH}), {0, -kPanelSize.y / 2});
    ribbon->Add<eng::Image>("ribbon")->raycastTarget = false;
    mw::Label(ribbon, "Title", "Special offer", 56, {0, -8}, {kPanelSize.x - 300, 86}, eng::Color::White())
        ->Outline(mw::kRibbonOutline, 6);

    // Burst and gift share one centre; the burst comes first so that the smaller gift lies over
    // it.
    mw::Picture(window, "Burst", "promo_burst", {0, -235}, {380, 380});
    mw::Picture(window, "Gift", "promo_gift", {0, -235}, {210, 210});
    mw::Label(window, "Name", promo ? promo->title : std::string("Offer"), 44, {0, -95}, {520, 64});
    if (promo) Goods(window, *promo);

    eng::Object* timer = eng::CreateWidget(window, "Timer", eng::RectLayout::Fixed({400, 70}), {0, 250});
    timer->Add<eng::Image>("ui_capsule", eng::Color::Hex(0x6A34A0))->Sliced(0.5f, 35).raycastTarget = false;
    mw::Picture(timer, "Clock", "notify_clock", {-160, 0}, {54, 54});
    Outlined(timer, "EndsIn", "Ends in", 28, {-70, -1}, {120, 50}, 3);
    // Starts empty and is handed to the view below as ExpirationTimeLabel, which is why Outlined
    // returns its text.
    eng::Text* left = Outlined(timer, "Label", "", 36, {80, -1}, {190, 56});

    eng::Object* buy = eng::CreateWidget(window, "Buy", eng::RectLayout::Fixed({380, 120}), {0, 360});
    buy->Add<eng::Image>("button_green");
    parts.buyButton = buy->Add<eng::Button>();
    parts.buyButton->interactable = promo != nullptr;
    mw::Label(buy, "Label", promo ? promo->priceText : std::string("Buy"), 48, {0, -5}, {340, 90},
              eng::Color::White())
        ->Outline(mw::kGreenOutline, 4);

    eng::Object* close = eng::CreateWidget(window, "Close", eng::RectLayout::Fixed({88, 88}),
                                           {kPanelSize.x / 2 - 18, -kPanelSize.y / 2 - 6});
    close->Add<eng::Image>("ui_button_grey");
    parts.closeButton = close->Add<eng::Button>();
    mw::Label(close, "Label", "X", 44, {0, -5}, {58, 58}, eng::Color::White())->Outline(mw::kGreenOutline, 4);

    PromoOfferView* view = window->Add<PromoOfferView>();
    view->isWindow = true;
    // The view gets the same point the window was created at, so a caller's own `parkedAt` stays
    // in step with it.
    view->originalPosition = parkedAt;
    view->ExpirationTimeLabel = left;
    // Hidden where it rests until the shop slides it in.
    window->SetActive(false);
    parts.view = view;
    return parts;
}

}  // namespace promo_window
