// The expanding product list's timings: when each row starts to slide, where rows park, and the
// scrolling of the full list.

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "store/shop/shop_items_controller.h"
#include "support/engine_fixture.h"

namespace {

// Times the two product lists frame by frame: when each row leaves its parking place at this x,
// and where it comes to rest. Build parks both lists here and shows the short one, Starts then
// records the first movement of every row, and the tests compare those times with the delays.
// Build must run first, because the controller is null until then.
constexpr float kHideX = 700;

class ShopItemsTiming : public eng::test::EngineTest {
protected:
    void Build(int shortRows, int fullRows) {
        eng::Object* canvas = &eng::CreateCanvas(engine(), "Canvas")->object();
        eng::Object* list = eng::CreateWidget(canvas, "List", eng::RectLayout::Fixed({600, 600}));
        // The list stays off while the controller receives its scroll view, rows, button and
        // label. Switching it on at the end starts the slide, which needs them in place.
        list->SetActive(false);
        auto* scroll = list->Add<eng::ScrollView>();
        scroll->content = eng::CreateWidget(list, "Content", eng::RectLayout::TopStretch(1000));
        controller = list->Add<ShopItemsController>();
        controller->scrollBar = scroll;
        controller->hidePosition = {kHideX, 0};
        // Rows of both lists share one parent and the same heights, 100 apart: row 1 of either
        // list sits at y 100. They would overlap if both lists were in view, so one has to be
        // parked.
        auto rows = [&](const char* prefix, int n, std::vector<eng::Ref<eng::Object>>& into) {
            for (int i = 0; i < n; ++i) {
                eng::Object* row =
                    eng::CreateWidget(scroll->content.Get(), prefix + std::to_string(i),
                                      eng::RectLayout::Fixed({500, 100}), {kHideX, 100.0f * i});
                into.emplace_back(row);
            }
        };
        rows("short", shortRows, controller->basicItems);
        rows("full", fullRows, controller->items);
        eng::Object* button = eng::CreateWidget(canvas, "MoreLess", eng::RectLayout::Fixed({200, 80}));
        controller->moreLessButton = button->Add<eng::Button>();
        controller->moreLessLabel =
            eng::CreateWidget(button, "Label", eng::RectLayout::Stretch())->Add<eng::Text>("");
        list->SetActive(true);  // the list shows: the short list slides in
    }
    // When each row first leaves `from`, in seconds from now (frames of 1/60 s, watched together).
    std::vector<double> Starts(const std::vector<eng::Ref<eng::Object>>& rows, float from) {
        // -1 marks a row that has not moved. A row that never starts keeps it and fails the
        // comparison.
        std::vector<double> out(rows.size(), -1);
        double t = 0;
        // Runs the full three seconds even when every row has started, so the slides are over and
        // callers can check resting places straight afterwards.
        while (t < 3.0) {
            // Looks before running the frame, so a row already away from its place is recorded at
            // 0.
            for (size_t i = 0; i < rows.size(); ++i)
                if (out[i] < 0 && rows[i]->LocalPosition().x != from) out[i] = t;
            Frames(1);
            t += kFrame;
        }
        return out;
    }

    ShopItemsController* controller = nullptr;
};

TEST_F(ShopItemsTiming, ThreeShortRowsStartAtPointTwoPointThreeAndPointFour) {
    Build(3, 3);
    const std::vector<double> starts = Starts(controller->basicItems, kHideX);
    ASSERT_EQ(starts.size(), 3u);
    // Rows are due at 0.2, 0.3 and 0.4 s. The tolerance of 1.5 frames is 0.025 s, well below the
    // 0.1 s between rows, so two rows cannot be mistaken for each other.
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(starts[k], 0.2 + 0.1 * k, 1.5 * kFrame) << "row " << k;
    for (const auto& row : controller->basicItems) EXPECT_FLOAT_EQ(row->LocalPosition().x, 0);
    for (const auto& row : controller->items) EXPECT_FLOAT_EQ(row->LocalPosition().x, kHideX) << "parked";
    EXPECT_FLOAT_EQ(controller->basicItems[1]->LocalPosition().y, 100) << "each row keeps its own y";
    EXPECT_FALSE(controller->scrollBar->vertical) << "the short list does not scroll";
    EXPECT_EQ(controller->scrollBar->scrollbar, eng::ScrollbarMode::Visible);
}

TEST_F(ShopItemsTiming, TheFullListFollowsHalfASecondAfterTheSwitchAndTheShortListReturns) {
    Build(3, 3);
    Advance(1.0);
    // The returned time is 0.2 + 3 × 0.1, and it is the same 0.5 s that the full list waits below.
    EXPECT_FLOAT_EQ(controller->SlideOut(controller->basicItems), 0.5f) << "DefaultDelay + 3 × DelayRise";
    controller->SwitchMoreLess(true);
    Advance(1.0);

    // A call with false flips the list: this one brings the full list, the next one the short list
    // again.
    controller->SwitchMoreLess(false);
    EXPECT_FALSE(controller->itemsHidden);
    EXPECT_EQ(controller->moreLessLabel->text, "Show less");
    // The full list's slide starts 0.5 s after the switch; its row k then waits 0.2 + k × 0.1 s.
    const std::vector<double> full = Starts(controller->items, kHideX);
    // The rows are due at 0.7, 0.8 and 0.9 s.
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(full[k], 0.5 + 0.2 + 0.1 * k, 1.5 * kFrame) << "row " << k;
    for (const auto& row : controller->basicItems) EXPECT_FLOAT_EQ(row->LocalPosition().x, kHideX);
    EXPECT_TRUE(controller->scrollBar->vertical) << "the full list scrolls";
    EXPECT_EQ(controller->scrollBar->scrollbar, eng::ScrollbarMode::AutoHide);

    controller->SwitchMoreLess(false);
    EXPECT_TRUE(controller->itemsHidden);
    EXPECT_EQ(controller->moreLessLabel->text, "Show more");
    // The short list's slide starts DefaultDelay after the switch.
    const std::vector<double> back = Starts(controller->basicItems, kHideX);
    // Due at 0.4, 0.5 and 0.6 s, which is sooner than on the way out because the first wait is 0.2
    // s and not 0.5 s.
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(back[k], 0.2 + 0.2 + 0.1 * k, 1.5 * kFrame) << "row " << k;
    for (const auto& row : controller->items) EXPECT_FLOAT_EQ(row->LocalPosition().x, kHideX);
}

TEST_F(ShopItemsTiming, TheSwitchButtonRestsForASecondAfterEachPress) {
    Build(3, 3);
    Advance(1.0);
    // Goes through the button and not SwitchMoreLess, since the rest belongs to the press.
    controller->moreLessButton->Click();
    Frames(1);
    EXPECT_FALSE(controller->itemsHidden);
    EXPECT_FALSE(controller->moreLessButton->interactable);
    // About 0.92 s after the press the button must still rest; the next 0.2 s takes it to about
    // 1.12 s, past the second.
    Advance(0.9);
    EXPECT_FALSE(controller->moreLessButton->interactable);
    Advance(0.2);
    EXPECT_TRUE(controller->moreLessButton->interactable);
}

}  // namespace
