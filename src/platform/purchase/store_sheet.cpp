/*
 * Builds a purchase card out of UI widgets and turns each accepted question into a single
 * callback. Awake creates the widgets hidden, and Ask fills them from the product and shows them.
 * The buttons, the Escape key, the timed automatic answer and destruction all end in Answer, where
 * showing_ decides whether a question is still open.
 */
#include "platform/purchase/store_sheet.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace plat {
namespace {

// Above the menus and the shop, below the advert overlay.
constexpr int kSheetSortingOrder = 990;
constexpr eng::Color kInk = eng::Color::Hex(0x5a2a82);

eng::Text* AddText(eng::Object* parent, const char* name, const std::string& text, float size, eng::Vec2 at,
                   eng::Vec2 box, eng::Color colour) {
    eng::Object* o = eng::CreateWidget(parent, name, eng::RectLayout::Fixed(box, {0.5f, 0}), at);
    auto* t = o->Add<eng::Text>(text, size, colour);
    t->shrinkToFit = true;
    return t;
}

eng::Button* AddButton(eng::Object* parent, const char* name, const char* art, const char* label,
                       eng::Vec2 at) {
    eng::Object* o = eng::CreateWidget(parent, name, eng::RectLayout::Fixed({250, 100}, {0.5f, 0}), at);
    o->Add<eng::Image>(art);
    eng::Object* text = eng::CreateWidget(o, "Label", eng::RectLayout::Stretch(10));
    text->Add<eng::Text>(label, 44, eng::Color::White())->Outline(eng::Color::Hex(0x333333), 3);
    return o->Add<eng::Button>();
}

}  // namespace

StoreSheet* CreateStoreSheet(eng::Engine& engine) {
    eng::Canvas* canvas = eng::CreateCanvas(engine, "StoreSheet", kSheetSortingOrder);
    engine.KeepAcrossLoads(&canvas->object());
    return canvas->object().Add<StoreSheet>();
}

void StoreSheet::Awake() {
    eng::Object* root = eng::CreateWidget(&object(), "Sheet", eng::RectLayout::Stretch());
    // The dim takes every touch: nothing under the sheet can be pressed while it asks.
    root->Add<eng::Image>("dim");
    // The card rises from the bottom edge, as a phone's store sheet does.
    eng::Object* card =
        eng::CreateWidget(root, "Card", eng::RectLayout::Fixed({680, 520}, {0.5f, 1}, {0.5f, 1}), {0, -20});
    card->Add<eng::Image>("panel")->Sliced(0.25f, 60);
    AddText(card, "Store", "Pomelia Store", 34, {0, 36}, {560, 44}, eng::Color::Hex(0x8a6aa8));
    title_ = AddText(card, "Title", "", 52, {0, 96}, {600, 70}, kInk);
    description_ = AddText(card, "Description", "", 34, {0, 176}, {600, 50}, kInk);
    price_ = AddText(card, "Price", "", 64, {0, 240}, {400, 80}, eng::Color::Hex(0xd8327f));
    price_->Outline(eng::Color::White(), 4);
    AddButton(card, "Cancel", "button_red", "Cancel", {-150, 370})->AddListener([this] { Cancel(); });
    AddButton(card, "Buy", "button_green", "Buy", {150, 370})->AddListener([this] { Confirm(); });
    root_ = root;
    // Only this child is hidden; the component sits on the canvas object above it, so hiding the
    // card does not deactivate its own object.
    root->SetActive(false);
}

// On false, `answered` is dropped without being called, so the caller must deal with the refusal
// itself.
bool StoreSheet::Ask(const Product& product, std::function<void(PurchaseSheetAnswer)> answered) {
    if (showing_ || !root_) return false;
    title_->text = product.title;
    description_->text = product.description;
    price_->text = product.priceText;
    answered_ = std::move(answered);
    showing_ = true;
    // Without this reset, a second sheet would inherit the first one's time and answer at once.
    shownFor_ = 0;
    root_->SetActive(true);
    return true;
}

void StoreSheet::Update() {
    if (!showing_) return;
    // The back key cancels, as on a phone.
    if (const auto* input = engine().Get<eng::Input>(); input && input->KeyDown(eng::Key::Escape)) {
        // Noted before Cancel, so that code run by the callback already sees TookBackKey return
        // true in this frame.
        backKeyFrame_ = engine().clock().FrameCount();
        Cancel();
        return;
    }
    if (!autoAnswer_) return;
    // With frames of 0.2 s the sum goes 0.2, 0.4, 0.6, so the answer comes on the third frame.
    shownFor_ += engine().clock().UnscaledDeltaTime();
    if (shownFor_ >= kAutoAnswerSeconds) Answer(*autoAnswer_);
}

bool StoreSheet::TookBackKey() const {
    return backKeyFrame_ == engine().clock().FrameCount();
}

// The sheet is closed and the callback moved to a local before it runs, so the callback may call
// Ask again without its new question being wiped. A second answer finds showing_ false and does
// nothing.
void StoreSheet::Answer(PurchaseSheetAnswer answer) {
    if (!showing_) return;
    showing_ = false;
    if (root_) root_->SetActive(false);
    auto answered = std::move(answered_);
    answered_ = nullptr;
    if (answered) answered(answer);
}

// A question still open ends as Cancel, so its asker is not left waiting; with none open this does
// nothing.
void StoreSheet::OnDestroy() {
    Answer(PurchaseSheetAnswer::Cancel);
}

}  // namespace plat
