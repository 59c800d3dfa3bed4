// Building the shop scene.

#include "scenes/shop_scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "platform/platform_services.h"
#include "progress/inventory_counters.h"
#include "scenes/goods_art.h"
#include "scenes/menu_widgets.h"
#include "services/ads/ad_rewarded_video_button.h"
#include "store/lock_iap_buttons.h"
#include "store/promo/promo_offer_view.h"
#include "store/restore_button.h"
#include "store/shop/product_button.h"
#include "store/shop/shop.h"
#include "store/shop/shop_callback_view.h"
#include "store/shop/shop_items_controller.h"
#include "store/shop/shop_view.h"
#include "store/shop_initializer.h"
#include "store/shop_reward.h"

namespace shop_scene {
namespace {

using menu_widgets::Label;
using menu_widgets::Picture;

// Above the menus and their popups, below the store sheet and the advert.
constexpr int kShopOrder = 900;
constexpr eng::Vec2 kWindow{664, 1060};
// The resting place, also handed to the view as originalPosition. y grows downwards, so the top
// edge of the 1060-high window rests at 1400 - 530 = 870 below the centre.
constexpr eng::Vec2 kWindowRest{0, 1400};
constexpr eng::Vec2 kResultWindow{600, 680};
// Rests on the opposite side, above: its bottom edge is at -1300 + 340 = -960.
constexpr eng::Vec2 kResultRest{0, -1300};
constexpr eng::Vec2 kPromoRest{-1100, 0};
constexpr eng::Vec2 kListView{600, 600};
constexpr eng::Vec2 kRow{580, 132};
// Row height 132 plus a gap of 14.
constexpr float kRowStep = 146;
// A parked row, 580 wide, has its left edge at 700 - 290 = 410, past the list's right edge at 300.
// The rows are built at this x and the controller gets it as hidePosition, so the two agree.
constexpr float kHideX = 700;
// Gems a rewarded video watched to the end gives.
constexpr int kFreeGemsPerVideo = 5;
constexpr float kRibbonH = 140;
const eng::Color kPrice = eng::Color::Hex(0xd8327f);
const eng::Color kRowText = eng::Color::Hex(0xf1e4ff);

// The picture of a product's row: its largest good.
const char* IconOf(const plat::Product& product) {
    // The order decides. A product with Vip and gems gets the Vip picture; one with gems and
    // colorBallBoost gets "boost_button", since it delivers two goods. The colorBallBoost test is
    // therefore reached only by products with at most one good.
    if (product.Delivers("Vip") > 0) return goods_art::kVip;
    if (product.delivers.size() > 1) return "boost_button";
    if (product.Delivers("colorBallBoost") > 0) return goods_art::kColorBallBoost;
    return goods_art::kGems;
}

eng::Object* Window(eng::Object* parent, const char* name, eng::Vec2 size, eng::Vec2 rest,
                    const std::string& title) {
    eng::Object* window = eng::CreateWidget(parent, name, eng::RectLayout::Fixed(size), rest);
    window->Add<eng::Image>("panel");
    // Centred on the window's top edge, so half of it stands out above: for the main window it is
    // 514 wide and spans y -600 to -460. The names "Ribbon" and "Title" matter, as
    // BuildResultWindow finds the title by that path.
    eng::Object* ribbon = eng::CreateWidget(
        window, "Ribbon", eng::RectLayout::Fixed({size.x - 150, kRibbonH}), {0, -size.y / 2});
    ribbon->Add<eng::Image>("ribbon")->raycastTarget = false;
    Label(ribbon, "Title", title, 56, {0, -8}, {size.x - 300, 86}, eng::Color::White())
        ->Outline(menu_widgets::kRibbonOutline, 6);
    return window;
}

// The caption's object must keep the name "Label": BuildMainWindow looks it up to let the
// controller change the text. The caption box is smaller than the button, for example 146 by 70 in
// a 176 by 96 button.
eng::Button* TextButton(eng::Object* parent, const char* name, const char* art, const std::string& text,
                        eng::Vec2 at, eng::Vec2 size, float textSize = 40) {
    eng::Object* o = eng::CreateWidget(parent, name, eng::RectLayout::Fixed(size), at);
    o->Add<eng::Image>(art);
    Label(o, "Label", text, textSize, {0, -4}, {size.x - 30, size.y - 26}, eng::Color::White())
        ->Outline(menu_widgets::kGreenOutline, 4);
    return o->Add<eng::Button>();
}

// One product row: picture, title, what it gives and the price button that buys it.
eng::Object* ProductRow(eng::Object* content, const plat::Product& product, float y,
                        std::vector<eng::Ref<eng::Button>>& buttons) {
    // Rows start parked beside the list; the list's controller slides them in.
    eng::Object* row =
        eng::CreateWidget(content, product.id, eng::RectLayout::Fixed(kRow, {0.5f, 0}), {kHideX, y});
    row->Add<eng::Image>("ui_chip", eng::Color{1, 1, 1, 0.95f})->Sliced(0.48f, 40);
    Picture(row, "Icon", IconOf(product), {-220, 0}, {96, 96});
    Label(row, "Title", product.title, 36, {-20, -22}, {260, 46}, eng::Color::White())
        ->Outline(menu_widgets::kInk, 3);
    Label(row, "Description", product.description, 26, {-20, 26}, {260, 40}, kRowText);
    eng::Button* buy = TextButton(row, "Buy", "button_green", product.priceText, {190, 0}, {176, 96}, 36);
    auto* purchase = buy->object().Add<ProductButton>();
    purchase->productId = product.id;
    // The listener holds a Ref and not the raw pointer, so a press after the component is gone
    // does nothing.
    buy->AddListener([ref = eng::Ref<ProductButton>(purchase)] {
        if (ProductButton* b = ref.Get()) b->Buy();
    });
    buy->object().Add<ShopReward>()->ConfigureFrom(product);
    // Collected for LockIapButtons, which takes the buy buttons of both lists together.
    buttons.emplace_back(buy);
    return row;
}

// Builds the window from top to bottom: balance, product list, then the buttons under it. The list
// holds two sets of rows, short and full, on the same content. Without platform services or known
// products the window is still built, with an empty list.
void BuildMainWindow(eng::Engine& engine, eng::Object* canvas, Shop& shop) {
    eng::Object* window = Window(canvas, "ShopWindow", kWindow, kWindowRest, "Gem Shop");
    auto* view = window->Add<ShopView>();
    // Set here too: the window is built hidden, and its Awake waits until it first shows.
    ShopView::instance = view;
    view->originalPosition = kWindowRest;
    shop.shopView = view;
    eng::Button* close = TextButton(window, "Close", "ui_button_grey", "X",
                                    {kWindow.x / 2 - 18, -kWindow.y / 2 - 6}, {88, 88});
    close->AddListener([] { Shop::Close(); });

    // The balance, so a purchase shows at once.
    eng::Object* chip =
        eng::CreateWidget(window, "Balance", eng::RectLayout::Fixed({240, 72}), {0, -kWindow.y / 2 + 112});
    chip->Add<eng::Image>("ui_chip", eng::Color{1, 1, 1, 0.92f})->Sliced(0.48f, 34);
    Picture(chip, "Icon", "gem", {-80, 0}, {56, 56});
    chip->Add<GemsCounter>()->label.txt =
        Label(chip, "Count", "0", 40, {30, 0}, {140, 56}, eng::Color::White());

    eng::Object* list = eng::CreateWidget(window, "List", eng::RectLayout::Fixed(kListView), {0, -28});
    auto* scroll = list->Add<eng::ScrollView>();
    plat::PlatformServices* services = plat::PlatformServices::Of(engine);
    // The full list is gathered before any row is made because the content's height depends on how
    // many of its products exist.
    std::vector<const plat::Product*> full;
    if (services) {
        for (const char* id : kFullList)
            if (const plat::Product* p = services->Purchases().FindProduct(id)) full.push_back(p);
    }
    // Never lower than the visible list. Six products give 146 * 6 + 20 = 896, with the last row
    // ending at 874; three would give 458, so 600 is used.
    const float contentHeight = std::max(kListView.y, kRowStep * static_cast<float>(full.size()) + 20);
    eng::Object* content = eng::CreateWidget(list, "Content", eng::RectLayout::TopStretch(contentHeight));
    scroll->content = content;

    auto* controller = list->Add<ShopItemsController>();
    controller->scrollBar = scroll;
    controller->hidePosition = {kHideX, 0};
    auto* lock = window->Add<LockIapButtons>();
    std::vector<eng::Ref<eng::Button>> buttons;
    // Advances only for products that were found, so an unknown id leaves no gap. The first row is
    // centred at 66 + 12 = 78.
    int shortRow = 0;
    for (const char* id : kShortList) {
        const plat::Product* p = services ? services->Purchases().FindProduct(id) : nullptr;
        if (!p) continue;
        eng::Object* row =
            ProductRow(content, *p, kRow.y / 2 + 12 + kRowStep * static_cast<float>(shortRow++), buttons);
        row->SetName(std::string("short_") + id);
        controller->basicItems.emplace_back(row);
    }
    // Starts from the top again: the full rows take the same heights as the short ones, so the two
    // sets are told apart by being slid in or parked. A product in both lists has two rows, named
    // with "short_" and "full_".
    int fullRow = 0;
    for (const plat::Product* p : full) {
        eng::Object* row =
            ProductRow(content, *p, kRow.y / 2 + 12 + kRowStep * static_cast<float>(fullRow++), buttons);
        row->SetName(std::string("full_") + p->id);
        controller->items.emplace_back(row);
    }
    // Assigned after both loops because this copies the vector; buttons added later would not be
    // in the lock's list.
    lock->iAPButtons = buttons;

    eng::Button* more = TextButton(window, "MoreLess", "button_blue", "Show more", {0, 330}, {300, 90}, 38);
    controller->moreLessButton = more;
    controller->moreLessLabel = more->object().Find("Label")->Get<eng::Text>();

    // Free gems for a rewarded video, paid through the advertising service's video button.
    eng::Button* video =
        TextButton(window, "FreeGems", "button_green", "Free gems: watch a video", {0, 428}, {460, 96}, 34);
    auto* free = video->object().Add<AdRewardedVideoButton>();
    eng::Text* none =
        Label(window, "NoVideo", "No video right now. Try again soon!", 26, {0, 494}, {460, 36});
    none->object().SetActive(false);
    // The hidden text is handed over as an object, so the video button's component can switch it
    // on.
    free->rewardAdsStatement = &none->object();
    free->showPurchaseResult = [](const PurchasedItems& paid) { ShopCallbackView::Show(paid); };
    const eng::Ref<AdRewardedVideoButton> freeRef(free);
    // The press below only asks for the video; the gems are granted here, when the watched event
    // arrives. The event's own number is ignored, and the amount is kFreeGemsPerVideo.
    free->videoWatchedEvent.Add([freeRef](int32_t) {
        if (AdRewardedVideoButton* b = freeRef.Get()) b->GetGemsInShop(kFreeGemsPerVideo);
    });
    video->AddListener([freeRef] {
        if (AdRewardedVideoButton* b = freeRef.Get()) b->ShowRewardedVideo();
    });

    eng::Button* restore =
        TextButton(window, "Restore", "ui_button_grey", "Restore purchases", {0, 506}, {300, 52}, 26);
    auto* restoreButton = restore->object().Add<RestoreButton>();
    restore->AddListener([ref = eng::Ref<RestoreButton>(restoreButton)] {
        if (RestoreButton* b = ref.Get()) b->Restore();
    });
    window->SetActive(false);
}

void BuildResultWindow(eng::Object* canvas) {
    eng::Object* window = Window(canvas, "ShopCallback", kResultWindow, kResultRest, "Success");
    auto* view = window->Add<ShopCallbackView>();
    // Set by hand for the same reason as ShopView::instance: the window is left hidden, so its
    // Awake has not run yet.
    ShopCallbackView::instance = view;
    view->originalPosition = kResultRest;
    // Must equal the step added to y in the loop below, so that the view and the built rows agree
    // on the spacing.
    view->rowStep = 72;
    view->title = window->Find("Ribbon/Title")->Get<eng::Text>();
    view->successDescription =
        Label(window, "SuccessDescription", "Thank you! You got:", 38, {0, -215}, {500, 60});
    // Spans y -140 to 20, where the rows of goods also lie, so this text and the rows are not
    // meant to show together.
    view->failedDescription =
        Label(window, "FailedDescription", ShopCallbackView::kFailedText, 38, {0, -60}, {500, 160});
    // Each name is both the row's object name and the key for its picture. The rows run from y
    // -140 to 148; the last ends at 186, above the OK button, which starts at 212.
    const char* const rows[] = {"gems", "Vip", "aimBoost", "colorBallBoost", "extraSwitchBallsBoost"};
    float y = -140;
    for (const char* name : rows) {
        eng::Object* row = eng::CreateWidget(window, name, eng::RectLayout::Fixed({420, 76}), {0, y});
        Picture(row, "Icon", goods_art::Of(name), {-130, 0}, {68, 68});
        Label(row, "CountLabel", "", 44, {40, 0}, {240, 64}, kPrice)->Outline(eng::Color::White(), 4);
        // Rows start hidden with an empty count, and the view gets them in the order of the names.
        row->SetActive(false);
        view->items.emplace_back(row);
        y += 72;
    }
    eng::Button* ok =
        TextButton(window, "Ok", "button_green", "OK", {0, kResultWindow.y / 2 - 80}, {240, 96});
    ok->AddListener([ref = eng::Ref<ShopCallbackView>(view)] {
        if (ShopCallbackView* v = ref.Get()) v->Hide();
    });
    window->SetActive(false);
}

}  // namespace

void BuildShopScene(eng::Engine& engine, eng::Scene&) {
    eng::Object* canvas = &eng::CreateCanvas(engine, "CanvasShop", kShopOrder)->object();
    eng::Object* root = eng::CreateWidget(canvas, Shop::kSceneName, eng::RectLayout::Stretch());
    // The dim swallows every touch: nothing of the scene beneath can be pressed while the shop is up.
    root->Add<eng::Image>("dim");
    // Added before the windows because BuildMainWindow stores its view in this component.
    auto* shop = root->Add<Shop>();
    root->Add<ShopInitializer>();
    BuildMainWindow(engine, root, *shop);
    // The slot is created and given to the shop even when no promotion template is registered; it
    // then stays empty.
    eng::Object* promo = eng::CreateWidget(root, "PromoWindow", eng::RectLayout::Stretch());
    shop->promoView = promo;
    if (engine.HasTemplate(kPromoTemplate)) {
        // Instantiating places the window at the world origin: it goes back to its resting place.
        if (eng::Object* window = engine.Instantiate(kPromoTemplate, {}, 0, promo)) {
            window->SetLocalPosition(kPromoRest);
            // Kept equal to the position set above, so the view's idea of its resting place
            // matches where the window really is.
            if (auto* view = window->Get<PromoOfferView>()) view->originalPosition = kPromoRest;
        }
    }
    BuildResultWindow(root);
}

// The builder runs when the scene is loaded, not here. The promotion template has to be registered
// by then, as BuildShopScene checks for it once.
void RegisterShopScene(eng::Engine& engine) {
    engine.RegisterScene(Shop::kSceneName, BuildShopScene);
}

}  // namespace shop_scene
