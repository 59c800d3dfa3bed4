// Scroll views: dragging, gliding after release, springing back at the ends, clipping, no clicks on
// drags, and the auto-hiding scrollbar.
#include <vector>

#include "engine/ui/scroll_motion.h"
#include "ui_fixture.h"

namespace eng::test {
namespace {

// A 600 × 600 view at (60, 200) of the canvas, holding a 2000 tall list of twenty 100 tall rows, each
// a button: the resting offsets are 0..1400.
constexpr Vec2 kViewAt{60, 200};
constexpr float kView = 600, kContent = 2000, kRow = 100;
constexpr float kMax = kContent - kView;

// Fixture with the scrolling list and a click counter for each row. The offset grows as the
// content moves up, so the content's y is the negative offset; pulling the list down past its top
// makes the offset negative.
class ScrollViewInput : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Object* view =
            CreateWidget(Root(), "List", RectLayout::Fixed({kView, kView}, {0, 0}, {0, 0}), kViewAt);
        view->Add<Image>()->color = Color::Hex(0x203040);
        scroll_ = view->Add<ScrollView>();
        Object* content = CreateWidget(view, "Content", RectLayout::TopStretch(kContent));
        scroll_->content = content;
        // Sized before the loop because the buttons keep pointers to the elements. Growing the
        // vector later could move them and leave those pointers dangling.
        clicks_.assign(20, 0);
        for (int i = 0; i < 20; ++i) {
            int* counter = &clicks_[static_cast<size_t>(i)];
            // Buttons 90 tall in rows of 100 leave a gap of 10, so the middle of a row hits one
            // button only.
            MakeButton(content, "Row", {kView / 2, kRow * i + kRow / 2}, counter, {560, 90});
        }
        Frames(1);
    }
    // Reference point of the middle of row `i` when the list is at offset `offset`.
    static Vec2 Row(int i, float offset = 0) {
        // Row 7 is at 200 + 700 + 50 = 950 when the list is at rest, and at 650 once it is
        // scrolled by 300.
        return {kViewAt.x + kView / 2, kViewAt.y + kRow * i + kRow / 2 - offset};
    }
    // Comparing the sum as well as a single counter catches clicks that went to the wrong row.
    int TotalClicks() const {
        int n = 0;
        for (int c : clicks_) n += c;
        return n;
    }

    ScrollView* scroll_ = nullptr;
    std::vector<int> clicks_;
};

TEST_F(ScrollViewInput, TapsInsideTheViewClickTheRowUnderTheFinger) {
    Tap(Row(2));
    EXPECT_EQ(clicks_[2], 1);
    // A wobble below the drag threshold is still a tap.
    Press(Row(3));
    MoveTo(Row(3) + Vec2{4, 5});
    Release(Row(3) + Vec2{4, 5});
    EXPECT_EQ(clicks_[3], 1);
    EXPECT_EQ(TotalClicks(), 2);
    EXPECT_EQ(scroll_->Offset(), 0);
}

TEST_F(ScrollViewInput, RowsOutsideTheViewAreClippedAwayFromThePointer) {
    // Row 7 lies below the view's bottom edge (y 800): it is neither over a widget nor clickable.
    EXPECT_FALSE(OverWidgetAt(Row(7)));
    Tap(Row(7));
    EXPECT_EQ(clicks_[7], 0);
    // Scrolled into view, it is.
    scroll_->SetOffset(300);
    // A frame runs with the new offset before the pointer is aimed at the row's new place.
    Frames(1);
    Tap(Row(7, 300));
    EXPECT_EQ(clicks_[7], 1);
}

TEST_F(ScrollViewInput, ADragMovesTheContentGlidesOnAndClicksNothing) {
    Press(Row(4));
    // Ten steps of 30 make 300 in all. The offset must reach the full 300, so the distance used to
    // recognise the drag is not lost.
    for (int i = 1; i <= 10; ++i) MoveTo(Row(4) - Vec2{0, 30.0f * i});
    float duringDrag = scroll_->Offset();
    EXPECT_NEAR(duringDrag, 300, 0.5f) << "the content follows the finger one to one";
    EXPECT_EQ(scroll_->content->LocalPosition().y, -duringDrag);
    Release(Row(4) - Vec2{0, 300});
    EXPECT_EQ(TotalClicks(), 0) << "a drag must not click the row it started on";
    EXPECT_FALSE(scroll_->Dragging());

    float atRelease = scroll_->Offset();
    Advance(0.3);
    float later = scroll_->Offset();
    EXPECT_GT(later, atRelease + 100) << "inertia carries the content on";
    // The velocity must become exactly zero; one that merely shrank towards it would keep the list
    // moving.
    EXPECT_TRUE(RunUntil([&] { return scroll_->Velocity() == 0; })) << "and it comes to rest";
    EXPECT_LT(scroll_->Offset(), kMax) << "this gentle drag glides well short of the end";
}

TEST_F(ScrollViewInput, AFlingPastTheEndSpringsBackToTheEnd) {
    scroll_->SetOffset(kMax - 100);
    Frames(1);
    // From 1300 the finger pulls 240 further in four frames, 140 more than the 100 left before the
    // end, and lets go at speed.
    Drag(Row(16, kMax - 100), Row(16, kMax - 100) - Vec2{0, 240}, 4);
    Advance(0.1);
    EXPECT_GT(scroll_->Offset(), kMax) << "the fling overshoots the end";
    Advance(2.0);
    EXPECT_NEAR(scroll_->Offset(), kMax, 0.01f);
    EXPECT_EQ(scroll_->Velocity(), 0);
}

TEST_F(ScrollViewInput, DraggingPastTheTopStretchesLessThanTheFingerAndReturns) {
    Press(Row(1));
    for (int i = 1; i <= 6; ++i) MoveTo(Row(1) + Vec2{0, 50.0f * i});
    // The offset is negative above the top, so the sign is turned to compare it with the 300 the
    // finger moved.
    float pulled = -scroll_->Offset();
    EXPECT_GT(pulled, 0);
    EXPECT_LT(pulled, 300) << "the rubber band gives less than the finger moved";
    Release(Row(1) + Vec2{0, 300});
    Advance(1.5);
    EXPECT_NEAR(scroll_->Offset(), 0, 0.01f);
}

TEST_F(ScrollViewInput, APressStopsAGlide) {
    Drag(Row(5), Row(5) - Vec2{0, 300}, 6);
    Advance(0.1);
    // Without a glide still running here, the check that the offset stays put would prove nothing.
    ASSERT_GT(scroll_->Velocity(), 0);
    constexpr Vec2 kViewCentre{kViewAt.x + kView / 2, kViewAt.y + kView / 2};
    Press(kViewCentre);
    float held = scroll_->Offset();
    Advance(0.3);
    EXPECT_NEAR(scroll_->Offset(), held, 0.01f);
    Release(kViewCentre);
}

TEST_F(ScrollViewInput, NonScrollingListsStillTakeDragsAwayFromButtons) {
    // The view still has to claim the drag with scrolling off, otherwise releasing could click a
    // row.
    scroll_->vertical = false;
    Drag(Row(2), Row(2) - Vec2{0, 200}, 5);
    EXPECT_EQ(scroll_->Offset(), 0);
    EXPECT_EQ(TotalClicks(), 0);
}

TEST_F(ScrollViewInput, TheScrollbarShowsWhileMovingAndFadesAfterASecond) {
    EXPECT_EQ(scroll_->ScrollbarAlpha(), 0);
    Press(Row(4));
    for (int i = 1; i <= 10; ++i) MoveTo(Row(4) - Vec2{0, 10.0f * i});
    EXPECT_EQ(scroll_->ScrollbarAlpha(), 1);
    Release(Row(4) - Vec2{0, 100});
    EXPECT_TRUE(RunUntil([&] { return !scroll_->Moving(); }));
    // Both waits count from the moment the list stops: at 0.8 seconds the bar is fully shown, at
    // 1.4 it is gone.
    Advance(0.8);
    EXPECT_EQ(scroll_->ScrollbarAlpha(), 1) << "still shown within the hide delay";
    Advance(0.6);
    EXPECT_EQ(scroll_->ScrollbarAlpha(), 0);
    // The mode takes effect at once, with no frame in between.
    scroll_->scrollbar = ScrollbarMode::Visible;
    EXPECT_EQ(scroll_->ScrollbarAlpha(), 1);
}

TEST(ScrollMotion, RubberBandGivesLessAndLessAndNeverTheWholeView) {
    float last = 0;
    for (float over : {10.0f, 100.0f, 1000.0f, 100000.0f}) {
        float r = RubberBand(over, 600);
        EXPECT_GT(r, last);
        EXPECT_LT(r, over);
        EXPECT_LT(r, 600);
        // The band is symmetric: overshooting either end by the same distance gives the same
        // stretch with the opposite sign.
        EXPECT_EQ(RubberBand(-over, 600), -r);
        last = r;
    }
    // Within 0 to 1400 the band plays no part and the result is exact.
    EXPECT_EQ(DragOffset(100, 50, 1400, 600), 50);
    // Content of 400 in a view of 600 would give -200, which is held at 0 so that short lists do
    // not scroll.
    EXPECT_EQ(MaxScroll(600, 400), 0);
}

}  // namespace
}  // namespace eng::test
