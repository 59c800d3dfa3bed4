// The finger hints: shown at once six times, after the delay six times more, then never.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "progress/menus/button_hints.h"
#include "support/engine_fixture.h"

namespace {

class ButtonHintTest : public eng::test::EngineTest {
protected:
    // A hint under the button object "Play"; returns the hint object.
    template <typename HintT>
    eng::Object* MakeHint(HintT*& hint) {
        // The button's name matters: it becomes the end of the key that the showings are counted
        // under.
        eng::Object* button = engine().CreateObject("Play");
        eng::Object* o = button->CreateChild("Hint");
        eng::Object* picture = o->CreateChild("Finger");
        picture->SetActive(false);
        // The hint is inactive until its component and picture are in place, so the first
        // SetActive(true) in a test is showing number one.
        o->SetActive(false);
        hint = o->Add<HintT>();
        hint->picture = picture;
        return o;
    }
};

TEST_F(ButtonHintTest, AButtonHintShowsAtOnceSixTimesAfterFourSecondsSixTimesThenNever) {
    ButtonPress* hint = nullptr;
    eng::Object* o = MakeHint(hint);
    EXPECT_EQ(hint->Key(), "ButtonPressTutorialPlay");
    // Fourteen showings cross both limits: 1 to 6 show at once, 7 to 12 only between 3.9 and 4.1
    // seconds, 13 and 14 not at all.
    for (int showing = 1; showing <= 14; ++showing) {
        SCOPED_TRACE(showing);
        o->SetActive(true);
        const bool atOnce = hint->picture->ActiveSelf();
        Advance(3.9);
        const bool before4s = hint->picture->ActiveSelf();
        Advance(0.2);
        const bool after4s = hint->picture->ActiveSelf();
        EXPECT_EQ(atOnce, showing <= 6);
        EXPECT_EQ(before4s, showing <= 6);
        EXPECT_EQ(after4s, showing <= 12);
        // Hiding the hint must also put its picture away: showing 7 expects none at first,
        // although showing 6 had it on.
        o->SetActive(false);
    }
    EXPECT_GE(engine().store().GetInt("ButtonPressTutorialPlay"), 12);
}

TEST_F(ButtonHintTest, HidingAMapHintCancelsItsDelayedShow) {
    // With six showings already stored, the first one here is the seventh and therefore delayed.
    engine().store().SetInt("ButtonOnMapPressTutorial", 6);
    ButtonOnMapPress* hint = nullptr;
    eng::Object* o = MakeHint(hint);
    o->SetActive(true);
    EXPECT_FALSE(hint->picture->ActiveSelf());
    // The first show would be due at 6 s, but the hint is hidden at 3 s and stays so until 7 s. A
    // timer left running would have turned the picture on by then. The second showing is due at 13
    // s, so it is checked at 12.9 and 13.1.
    Advance(3.0);
    o->SetActive(false);
    Advance(4.0);
    o->SetActive(true);  // the eighth showing: delayed again
    Advance(5.9);
    EXPECT_FALSE(hint->picture->ActiveSelf()) << "the earlier show was cancelled";
    Advance(0.2);
    EXPECT_TRUE(hint->picture->ActiveSelf()) << "after its own 6 s";
    // Both showings count, even the one hidden before its picture appeared.
    EXPECT_EQ(engine().store().GetInt("ButtonOnMapPressTutorial"), 8);
}

TEST(ButtonHintRule, CountsDecideWhenTheHintShows) {
    using button_hints::When;
    // The argument is the number of earlier showings, so 5 stands for the sixth showing and 6 for
    // the seventh.
    EXPECT_EQ(button_hints::WhenFor(0), When::AtOnce);
    EXPECT_EQ(button_hints::WhenFor(5), When::AtOnce);
    EXPECT_EQ(button_hints::WhenFor(6), When::Delayed);
    EXPECT_EQ(button_hints::WhenFor(11), When::Delayed);
    EXPECT_EQ(button_hints::WhenFor(12), When::Never);
    EXPECT_EQ(button_hints::WhenFor(-4), When::AtOnce) << "a broken stored count shows the hint";
}

}  // namespace
