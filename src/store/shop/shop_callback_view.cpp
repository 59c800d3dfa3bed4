// The shop's result window.

#include "store/shop/shop_callback_view.h"

#include <fmt/format.h>

#include <exception>

#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "store/shop/window_slide.h"

eng::Ref<ShopCallbackView> ShopCallbackView::instance;
bool ShopCallbackView::developmentBuild = false;

namespace {
void SetShown(const eng::Ref<eng::Text>& text, bool on) {
    if (eng::Text* t = text.Get()) t->object().SetActive(on);
}
}  // namespace

void ShopCallbackView::Awake() {
    instance = this;
    // Read before the first slide moves the window, because Hide sends it back to this place.
    originalPosition = object().LocalPosition();
}

void ShopCallbackView::OnDestroy() {
    // Cleared only while it still points here, so destroying an old window leaves a newer one
    // registered.
    if (instance.Get() == this) instance.Reset();
}

std::string ShopCallbackView::CountText(const ShopItem& line) {
    if (line.mItemID != ShopItemIDs::Vip) return fmt::format("+{}", line.mCount);
    return fmt::format("+{}{}", line.mCount, line.mCount == 1 ? "pt" : "pts");
}

void ShopCallbackView::Show(const PurchasedItems& delivered) {
    if (ShopCallbackView* view = instance.Get()) view->ShowSuccess(delivered);
}

void ShopCallbackView::Show(const std::string& reason) {
    if (ShopCallbackView* view = instance.Get()) view->ShowFailure(reason);
}

void ShopCallbackView::HideRows() {
    for (const eng::Ref<eng::Object>& row : items) {
        if (eng::Object* o = row.Get()) o->SetActive(false);
    }
}

void ShopCallbackView::ShowSuccess(const PurchasedItems& delivered) {
    success_ = true;
    if (eng::Text* t = title.Get()) t->text = "Success";
    SetShown(failedDescription, false);
    SetShown(successDescription, true);
    // Without this, rows of an earlier purchase would stay visible beside the new ones.
    HideRows();
    eng::Object* first = items.empty() ? nullptr : items.front().Get();
    const eng::Vec2 top = first ? first->LocalPosition() : eng::Vec2{0, 0};
    int shown = 0;
    for (const ShopItem& line : delivered) {
        const std::string_view name = ToString(line.mItemID);
        for (const eng::Ref<eng::Object>& ref : items) {
            eng::Object* row = ref.Get();
            // The object's name is the link between a delivered line and its row: it must equal
            // the ShopItemIDs name exactly, case included. A line with no matching row shows
            // nothing, and empty handles are passed over.
            if (!row || row->Name() != name) continue;
            row->SetActive(true);
            // The offset counts rows shown, not lines delivered, so a line without a row leaves no
            // gap. With rowStep 40 and top.y 10, the first three rows land at y 10, 50 and 90.
            if (rowStep > 0) row->SetLocalPosition({top.x, top.y + rowStep * static_cast<float>(shown)});
            ++shown;
            if (eng::Object* label = row->Find("CountLabel"))
                if (auto* text = label->Get<eng::Text>()) text->text = CountText(line);
            break;
        }
    }
    Show();
}

void ShopCallbackView::ShowFailure(const std::string& reason) {
    // Standard exceptions end here as a log entry, so ShopPurchases::OnPurchaseFailed still goes
    // on to unlock the buy buttons.
    try {
        success_ = false;
        HideRows();
        if (eng::Text* t = title.Get()) t->text = "Failed";
        if (eng::Text* t = failedDescription.Get()) t->text = developmentBuild ? reason : kFailedText;
        SetShown(failedDescription, true);
        SetShown(successDescription, false);
        Show();
    } catch (const std::exception& e) {
        eng::Log::Error("ERROR: {}", e.what());
    }
}

void ShopCallbackView::Show() {
    window_slide::In(object());
}

void ShopCallbackView::Hide() {
    window_slide::Out(object(), originalPosition);
}
