// Pointer handling of buttons: clicks, the "over a widget" test and what stops a click.
#include <functional>

#include "ui_fixture.h"

namespace eng::test {
namespace {

// y grows downwards. kInside lies 60 right of and 30 below the centre, still on a button made
// there; kOutside lies 400 below it.
constexpr Vec2 kCentre{360, 500};
constexpr Vec2 kInside{420, 530};
constexpr Vec2 kOutside{360, 900};

class ButtonInput : public UiTest {};

TEST_F(ButtonInput, OverWidgetIsTrueOverButtonsAndImagesOnly) {
    int clicks = 0;
    MakeButton(Root(), "Play", kCentre, &clicks);
    Object* icon = CreateWidget(Root(), "Icon", RectLayout::Fixed({80, 80}, {0, 0}), {100, 100});
    icon->Add<Image>("gem");
    Object* label = CreateWidget(Root(), "Label", RectLayout::Fixed({300, 60}, {0, 0}), {360, 1100});
    label->Add<Text>("Level 12");
    Frames(1);

    EXPECT_TRUE(OverWidgetAt(kCentre));
    EXPECT_TRUE(OverWidgetAt(kInside));
    EXPECT_TRUE(OverWidgetAt({100, 100}));
    EXPECT_FALSE(OverWidgetAt(kOutside));
    EXPECT_FALSE(OverWidgetAt({360, 1100})) << "texts are not raycast targets by default";
    // The flag counts at once: the next check runs without a frame in between, as does the one
    // after SetActive(false).
    label->Get<Text>()->raycastTarget = true;
    EXPECT_TRUE(OverWidgetAt({360, 1100}));
    // An inactive widget is not there for the pointer.
    icon->SetActive(false);
    EXPECT_FALSE(OverWidgetAt({100, 100}));
}

struct ClickCase {
    const char* name;
    std::function<void(Button&)> setup;  // changes the button (or its surroundings) before the tap
    Vec2 press, release;
    // How many clicks the button must have counted after the release.
    int clicks;
};

TEST_F(ButtonInput, ClicksNeedPressAndReleaseOnTheSameInteractableButton) {
    // The group cases add a CanvasGroup to the button's parent, so they check that the state is
    // inherited. The last case sets only alpha, which must change the look and not the input.
    const ClickCase cases[] = {
        {"press and release inside", [](Button&) {}, kCentre, kInside, 1},
        {"press inside, release outside", [](Button&) {}, kCentre, kOutside, 0},
        {"press outside, release inside", [](Button&) {}, kOutside, kCentre, 0},
        {"not interactable", [](Button& b) { b.interactable = false; }, kCentre, kCentre, 0},
        {"under a non-interactable group",
         [](Button& b) { b.object().Parent()->Add<CanvasGroup>()->interactable = false; }, kCentre, kCentre,
         0},
        {"under a group that does not block raycasts",
         [](Button& b) { b.object().Parent()->Add<CanvasGroup>()->blocksRaycasts = false; }, kCentre, kCentre,
         0},
        {"object inactive", [](Button& b) { b.object().SetActive(false); }, kCentre, kCentre, 0},
        {"button component disabled", [](Button& b) { b.SetEnabled(false); }, kCentre, kCentre, 0},
        {"a faded but interactable group still clicks",
         [](Button& b) { b.object().Parent()->Add<CanvasGroup>()->alpha = 0.2f; }, kCentre, kCentre, 1},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new parent for each case: a CanvasGroup added by one setup goes away with its menu and
        // cannot block the next case's button.
        Object* menu = CreateWidget(Root(), "Menu", RectLayout::Stretch());
        int clicks = 0;
        Button* b = MakeButton(menu, "Play", kCentre, &clicks);
        c.setup(*b);
        Frames(1);
        Press(c.press);
        Release(c.release);
        // Runs on after the release, so a click that arrived late or twice would be counted too.
        Frames(2);
        EXPECT_EQ(clicks, c.clicks);
        engine().Destroy(menu);
        Frames(1);
    }
}

TEST_F(ButtonInput, PressedLookFollowsTheFingerAndClearsOnRelease) {
    Button* b = MakeButton(Root(), "Play", kCentre, nullptr);
    Frames(1);
    Press(kCentre);
    EXPECT_TRUE(b->Pressed());
    // Pressed() changes at once, but the scale is given 20 frames to settle within 0.001 of its
    // target.
    Frames(20);
    EXPECT_NEAR(b->LookScale(), b->pressedScale, 1e-3f);
    // Sliding off does not end the press: coming back without a new press makes the button look
    // pressed again.
    MoveTo(kOutside);
    EXPECT_FALSE(b->Pressed()) << "the look lets go while the finger is away";
    MoveTo(kInside);
    EXPECT_TRUE(b->Pressed());
    Release(kInside);
    EXPECT_FALSE(b->Pressed());
    Frames(20);
    EXPECT_NEAR(b->LookScale(), 1.0f, 1e-3f);
}

TEST_F(ButtonInput, ReleasingOnAButtonThatBecameNonInteractableDoesNotClick) {
    int clicks = 0;
    Button* b = MakeButton(Root(), "Play", kCentre, &clicks);
    Frames(1);
    Press(kCentre);
    // The button was interactable at the press, so this checks that the state is looked at again
    // on release.
    b->interactable = false;
    Release(kCentre);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonInput, TheTopMostOfOverlappingButtonsGetsTheClick) {
    struct Order {
        const char* name;
        bool sameCanvas;
        // Used only when sameCanvas is false; otherwise both buttons go on the fixture's canvas.
        int lowerOrder, upperOrder;
        bool upperCreatedFirst;
    };
    // "Upper" must win each time: a later sibling on one canvas, a canvas with a higher sorting order
    // even when made first, or a canvas made later with the same sorting order.
    const Order orders[] = {{"later sibling on one canvas", true, 0, 0, false},
                            {"higher sorting order, created first", false, 0, 5, true},
                            {"same sorting order, created later", false, 2, 2, false}};
    for (const Order& o : orders) {
        SCOPED_TRACE(o.name);
        Canvas* upperCanvas = canvas_;
        Canvas* lowerCanvas = canvas_;
        if (!o.sameCanvas) {
            // Creation order matters for equal sorting orders. In the second case Upper (5) is
            // made before Lower (0) and wins by order; in the third both have 2 and Upper wins by
            // being made later.
            if (o.upperCreatedFirst) upperCanvas = CreateCanvas(engine(), "Upper", o.upperOrder);
            lowerCanvas = CreateCanvas(engine(), "Lower", o.lowerOrder);
            if (!o.upperCreatedFirst) upperCanvas = CreateCanvas(engine(), "Upper", o.upperOrder);
        }
        int lower = 0, upper = 0;
        // Made before the upper button, so on a shared canvas it is the earlier sibling and lies
        // below.
        Button* lb = MakeButton(&lowerCanvas->object(), "Lower", kCentre, &lower);
        Button* ub = MakeButton(&upperCanvas->object(), "Upper", kCentre + Vec2{40, 20}, &upper);
        Frames(1);
        // The point (380, 510) is 20 right of and 10 below the lower centre (360, 500), and as far
        // left of and above the upper centre (400, 520).
        Tap(kCentre + Vec2{20, 10});  // inside both
        EXPECT_EQ(upper, 1);
        EXPECT_EQ(lower, 0);
        // The point (260, 460) is 100 by 40 from the lower centre but 140 by 60 from the upper
        // one, which puts it off the upper button.
        Tap(kCentre - Vec2{100, 40});  // inside the lower one only
        EXPECT_EQ(lower, 1);
        EXPECT_EQ(upper, 1);
        // On the shared canvas nothing else removes the buttons, and left there they would take
        // the taps of the next order.
        engine().Destroy(&lb->object());
        engine().Destroy(&ub->object());
        // Only canvases made in this round are destroyed; canvas_ is needed by the rounds that
        // follow and by the fixture.
        if (!o.sameCanvas) {
            engine().Destroy(&upperCanvas->object());
            engine().Destroy(&lowerCanvas->object());
        }
        Frames(1);
    }
}

TEST_F(ButtonInput, ANonInteractableButtonOnTopStillShieldsTheOneBelow) {
    int lower = 0, upper = 0;
    MakeButton(Root(), "Lower", kCentre, &lower);
    // A later sibling at the same spot, so it covers the lower button. It refuses the click but
    // must not pass it on.
    MakeButton(Root(), "Upper", kCentre, &upper)->interactable = false;
    Frames(1);
    Tap(kCentre);
    EXPECT_EQ(lower + upper, 0);
}

TEST_F(ButtonInput, AGroupThatLetsRaycastsThroughUncoversTheButtonBelow) {
    int lower = 0, upper = 0;
    MakeButton(Root(), "Lower", kCentre, &lower);
    Object* overlay = CreateWidget(Root(), "Overlay", RectLayout::Stretch());
    // The image stretches over the whole root, so it would shield the lower button even without
    // the upper one.
    overlay->Add<Image>()->color = Color::Black().WithAlpha(0.5f);
    MakeButton(overlay, "Upper", kCentre, &upper);
    Frames(1);
    Tap(kCentre);
    EXPECT_EQ(upper, 1);
    // Lets the pointer through the overlay's image and its child button alike. The second tap then
    // reaches Lower, while Upper stays at the 1 click of the first tap.
    overlay->Add<CanvasGroup>()->blocksRaycasts = false;
    Tap(kCentre);
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 1);
}

TEST_F(ButtonInput, ClicksFollowAMenuScaledAndMovedByTweens) {
    Object* menu = CreateWidget(Root(), "Menu", RectLayout::Fixed({600, 800}));
    int clicks = 0;
    // At full scale this spot is (360, 940) on screen: the 600 by 800 menu is centred at (360,
    // 640), so its top left corner is (60, 240).
    MakeButton(menu, "Close", {300, 700}, &clicks);  // bottom centre of the menu
    menu->SetLocalScale(0.0f);
    engine().tweens().Scale(menu, {1, 1}, 0.3f, Ease::OutBack);
    Frames(1);
    // While scaled to nothing the button is nowhere.
    EXPECT_FALSE(OverWidgetAt({360, 940}));
    // Outlasts the 0.3 s tween, so the overshoot of OutBack is over and the scale has reached 1
    // before the tap.
    Advance(0.5);
    Tap({360, 940});
    EXPECT_EQ(clicks, 1);
    // Moves the menu up by 200, which takes the button from y 940 to 740. The 0.4 s that follow
    // outlast this 0.2 s tween.
    engine().tweens().LocalMove(menu, {0, -200}, 0.2f);
    Advance(0.4);
    Tap({360, 740});
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace eng::test
