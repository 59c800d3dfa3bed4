// The expanding product list.

#include "store/shop/shop_items_controller.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace {
// The more/less button rests this long after a switch, so the rows' slides cannot be crossed.
constexpr float kSwitchRestSeconds = 1.0f;
}  // namespace

void ShopItemsController::OnEnable() {
    // Passing true sets the starting state whatever itemsHidden held before: the full list is
    // parked without a slide and only the short list moves.
    SwitchMoreLess(true);
    eng::Button* button = moreLessButton.Get();
    if (!button) return;
    // Enabling can happen more than once; without the clear, each time would add another listener,
    // and two of them would switch the list there and back on one click.
    button->onClick.Clear();
    button->AddListener([self = eng::Ref<ShopItemsController>(this)] {
        if (ShopItemsController* controller = self.Get()) controller->OnMoreLessClicked();
    });
}

void ShopItemsController::OnMoreLessClicked() {
    SwitchMoreLess(false);
    eng::Button* button = moreLessButton.Get();
    if (!button) return;
    button->interactable = false;
    const eng::Ref<eng::Button> ref(button);
    // This tween serves as a timer: it scales the button to the scale it already has, so nothing
    // visible changes, and its completion makes the button clickable again after 1 s.
    engine()
        .tweens()
        .Scale(&button->object(), button->object().LocalScale(), kSwitchRestSeconds)
        .SetUnscaled()
        .OnComplete([ref] {
            if (eng::Button* b = ref.Get()) b->interactable = true;
        });
}

void ShopItemsController::SwitchMoreLess(bool hide) {
    if (hide) {
        itemsHidden = true;
        Park(items);
        SlideIn(basicItems);
        if (eng::Text* label = moreLessLabel.Get()) label->text = "Show more";
        return;
    }
    if (itemsHidden) {
        itemsHidden = false;
        if (eng::Text* label = moreLessLabel.Get()) label->text = "Show less";
        const float after = SlideOut(basicItems);
        // The full list's slide starts once the last short-list row has started (`after` from now).
        const float savedDelay = DefaultDelay;
        // With the default timings and four short rows, the last starts at 0.2 + 3 × 0.1 = 0.5 s
        // and arrives at 0.8 s. SlideOut returned 0.6, so the delay becomes 0.8 and the first full
        // row sets off just then.
        DefaultDelay = savedDelay + after;
        SlideIn(items);
        // Slide reads DefaultDelay only while it sets up the tweens, so it can be restored at
        // once; left raised, the delay would grow with each switch.
        DefaultDelay = savedDelay;
        return;
    }
    itemsHidden = true;
    if (eng::Text* label = moreLessLabel.Get()) label->text = "Show more";
    SlideOut(items);
    // The short list's slide starts DefaultDelay from now.
    const float savedDelay = DefaultDelay;
    // At the default 0.2 the short rows start from 0.4 s, however long the full list is, so both
    // lists can be moving together.
    DefaultDelay = savedDelay + savedDelay;
    SlideIn(basicItems);
    DefaultDelay = savedDelay;
}

float ShopItemsController::SlideIn(const std::vector<eng::Ref<eng::Object>>& rows) {
    // The set is recognised by address: a copy of the full list would slide but leave the
    // scrolling as it was.
    if (&rows == &items) SetFullListScrolling(true);
    return Slide(rows, true);
}

float ShopItemsController::SlideOut(const std::vector<eng::Ref<eng::Object>>& rows) {
    if (&rows == &items) SetFullListScrolling(false);
    return Slide(rows, false);
}

float ShopItemsController::Slide(const std::vector<eng::Ref<eng::Object>>& rows, bool in) {
    eng::TweenManager& tweens = engine().tweens();
    int k = 0;
    for (const eng::Ref<eng::Object>& ref : rows) {
        eng::Object* row = ref.Get();
        if (!row) continue;
        const float y = row->LocalPosition().y;
        const eng::Vec2 to = in ? eng::Vec2{0, y} : eng::Vec2{hidePosition.x, y};
        // A slide still running from an earlier switch would pull the row towards the other side.
        tweens.KillAll(row);
        tweens.LocalMove(row, to, AnimationTime, eng::Ease::InOutBack)
            .SetDelay(DefaultDelay + static_cast<float>(k) * DelayRise)
            .SetUnscaled();
        // Empty handles do not advance k, so the rows present keep an even stagger; the returned
        // time still counts them.
        ++k;
    }
    return DefaultDelay + static_cast<float>(rows.size()) * DelayRise;
}

void ShopItemsController::Park(const std::vector<eng::Ref<eng::Object>>& rows) {
    if (&rows == &items) SetFullListScrolling(false);
    for (const eng::Ref<eng::Object>& ref : rows) {
        eng::Object* row = ref.Get();
        if (!row) continue;
        engine().tweens().KillAll(row);
        row->SetLocalPosition({hidePosition.x, row->LocalPosition().y});
    }
}

void ShopItemsController::SetFullListScrolling(bool on) {
    eng::ScrollView* view = scrollBar.Get();
    if (!view) return;
    view->vertical = on;
    view->scrollbar = on ? eng::ScrollbarMode::AutoHide : eng::ScrollbarMode::Visible;
    // Back to the top, so the short list is not seen through a scrolled view.
    if (!on) view->SetOffset(0);
}
