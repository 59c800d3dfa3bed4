// The counter family: what each counter shows, that it writes only on change while shown, and the
// counters that write once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/text_renderer.h"
#include "engine/ui/text.h"
#include "game/sound/played_sounds.h"
#include "inventory_fixture.h"
#include "progress/inventory_counters.h"
#include "progress/once_counters.h"
#include "progress/session_counters.h"

namespace progress_test {
namespace {

// Each test puts a counter beside a text, changes the number behind it and runs a frame, because
// the following counters write during the frame and not at the moment of the change. Inventory
// counters read the player's inventory, while session counters get their number from a function
// the test sets.
class Counters : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        // Every inventory number expected below builds on these starting amounts, for example 20
        // gems plus 13 gives "33".
        MakeInventory();  // first start: 5 lives, 20 gems, no boosts
    }
    // A counter on its own object with a Text widget.
    template <typename T>
    T* Make(eng::Text** text = nullptr) {
        eng::Object* o = engine().CreateObject("counter");
        // The text goes on before the counter. The once counters are read below without a frame
        // being run, so their text must already be there when they are added.
        eng::Text* widget = o->Add<eng::Text>("scene text");
        if (text) *text = widget;
        return o->Add<T>();
    }
};

TEST_F(Counters, InventoryCountersShowTheirNumber) {
    auto* gems = Make<GemsCounter>();
    auto* lifes = Make<LifesCounter>();
    auto* aim = Make<AimBoostCounter>();
    auto* color = Make<ColorBallBoostCounter>();
    auto* extra = Make<ExtraSwitchBallsBoostCounter>();
    Frames(1);
    EXPECT_EQ(gems->Shown(), "20");
    EXPECT_EQ(lifes->Shown(), "5");
    EXPECT_EQ(aim->Shown(), "0");

    InitScript::AddGems(13);
    InitScript::SpendLife(1);
    // The three boosts get different amounts, so a counter that reads the wrong boost shows a
    // wrong number.
    InitScript::AddBoost(BoostType::AimBoost, 2);
    InitScript::AddBoost(BoostType::ColorBallBoost, 3);
    InitScript::AddBoost(BoostType::ExtraSwitchBallsBoost, 4);
    Frames(1);
    EXPECT_EQ(gems->Shown(), "33");
    EXPECT_EQ(lifes->Shown(), "4");
    EXPECT_EQ(aim->Shown(), "2");
    EXPECT_EQ(color->Shown(), "3");
    EXPECT_EQ(extra->Shown(), "4");
}

TEST_F(Counters, WritesItsWidgetOnlyWhenTheValueChanges) {
    eng::Text* text = nullptr;
    Make<GemsCounter>(&text);
    EXPECT_EQ(text->text, "scene text");  // nothing is written before the first frame
    Frames(1);
    EXPECT_EQ(text->text, "20");

    // Overwriting the text by hand exposes needless writes: a counter that wrote every frame would
    // put "20" back within the three frames.
    text->text = "touched";
    Frames(3);
    EXPECT_EQ(text->text, "touched");  // same value: the text is left alone
    InitScript::AddGems(1);
    Frames(1);
    EXPECT_EQ(text->text, "21");
}

TEST_F(Counters, HiddenCounterStopsFollowingAndCatchesUpWhenShown) {
    eng::Text* text = nullptr;
    auto* gems = Make<GemsCounter>(&text);
    Frames(1);
    gems->object().SetActive(false);
    // The change falls while the counter is hidden, so its text keeps the old 20 until the first
    // frame after it is shown again, then jumps to 25.
    InitScript::AddGems(5);
    Frames(2);
    EXPECT_EQ(text->text, "20");
    gems->object().SetActive(true);
    Frames(1);
    EXPECT_EQ(text->text, "25");
}

TEST_F(Counters, LifesCounterLowersLivesAboveTheCap) {
    auto* lifes = Make<LifesCounter>();
    // Set directly to a value above the cap of 5. The counter does more than display here: its
    // frame brings the lives down and the lowered number reaches the store.
    InitScript::Lifes = 8;
    Frames(1);
    EXPECT_EQ(lifes->Shown(), "5");
    EXPECT_EQ(store().GetInt("Lifes"), 5);
}

TEST_F(Counters, WorldTextIsWrittenWhenThereIsNoWidget) {
    eng::Object* o = engine().CreateObject("world counter");
    // The initial "0" differs from the 20 gems, so the check passes only if the counter really
    // wrote to this text.
    auto* world = o->Add<eng::TextRenderer>("0");
    o->Add<GemsCounter>();
    Frames(1);
    EXPECT_EQ(world->text, "20");
}

TEST_F(Counters, TextHelpers) {
    auto* c = Make<GemsCounter>();
    c->SetTextWithNumber(42);
    EXPECT_EQ(c->Shown(), "42");
    c->SetTextWithNumber(12.5f);
    EXPECT_EQ(c->Shown(), "12.5");
    c->SetTextWithForwardSlash(3, 7);
    EXPECT_EQ(c->Shown(), "3/7");
}

TEST_F(Counters, MovesCounterShowsTheFloatAndWarnsOnceAtFiveOrLess) {
    float moves = 7;
    bool playing = true;
    PlayedSounds played(engine());
    const std::vector<std::string>& sounds = played.clips;
    auto* counter = Make<MovesCounter>();
    // The functions capture the test's variables by reference, so assigning to moves or playing
    // between frames is all it takes to change what the counter reads.
    counter->movesLeft = [&] { return moves; };
    counter->isPlaying = [&] { return playing; };

    Frames(1);
    EXPECT_EQ(counter->Shown(), "7");
    EXPECT_TRUE(sounds.empty());

    // Five itself already counts as low: 7 stayed silent, and the first frame at 5 plays the
    // alert.
    moves = 5;
    Frames(1);
    EXPECT_EQ(counter->Shown(), "5");
    EXPECT_EQ(sounds, std::vector<std::string>{"alert"});

    moves = 4;
    Frames(1);
    EXPECT_EQ(counter->Shown(), "4");
    EXPECT_EQ(sounds.size(), 1u);  // the warning is already playing
}

// Moves shown from a float came out in exponent form once the count was large ("1.677722E+07").
TEST_F(Counters, MovesCounterShowsLargeCountsAsWholeNumbers) {
    auto* counter = Make<MovesCounter>();
    // 16777217 is 2 to the power of 24 plus 1, the first whole number a float cannot hold. Passing
    // through a float anywhere on the way to the text would turn it into 16777216.
    counter->movesLeft = [] { return 16777217; };
    Frames(1);
    EXPECT_EQ(counter->Shown(), "16777217");
}

TEST_F(Counters, MovesCounterWarnsOnlyWhilePlaying) {
    PlayedSounds played(engine());
    const std::vector<std::string>& alerts = played.clips;
    auto* counter = Make<MovesCounter>();
    counter->movesLeft = [] { return 3.0f; };
    // Only the sound depends on this function; the text still follows the moves.
    counter->isPlaying = [] { return false; };
    Frames(2);
    EXPECT_EQ(counter->Shown(), "3");
    EXPECT_EQ(alerts.size(), 0u);
}

TEST_F(Counters, MovesCounterPlaysTheWarningStateOfItsAnimator) {
    float moves = 5;
    PlayedSounds played(engine());
    const std::vector<std::string>& alerts = played.clips;
    auto* counter = Make<MovesCounter>();
    auto* anim = counter->object().Add<eng::Animator>();
    anim->AddState("Idle", nullptr);
    eng::AnimationClip warning;
    warning.name = "Warning";
    // The length must stay below the one second advanced later, or the first warning would still
    // be running when the second is expected.
    warning.length = 0.5f;
    anim->AddState("Warning", std::make_shared<eng::AnimationClip>(warning));
    counter->anim = anim;
    counter->movesLeft = [&] { return moves; };
    counter->isPlaying = [] { return true; };

    Frames(1);
    EXPECT_TRUE(anim->IsInState("Warning"));
    EXPECT_EQ(alerts.size(), 1u);
    Advance(1.0);  // the warning has played to its end
    // Being low again is enough for a second alert once the first warning is over. In the test
    // without an animator the step from 5 to 4 came one frame after the alert and added none.
    moves = 4;
    Frames(1);
    EXPECT_EQ(alerts.size(), 2u);
}

TEST_F(Counters, ScoresCounterFollowsTheScore) {
    int score = 0;
    auto* counter = Make<ScoresCounter>();
    counter->score = [&] { return score; };
    // A score of zero must be written too: the first frame replaces the scene text even though the
    // number has not moved from 0.
    Frames(1);
    EXPECT_EQ(counter->Shown(), "0");
    score = 1250;
    Frames(1);
    EXPECT_EQ(counter->Shown(), "1250");
}

TEST_F(Counters, SessionCounterWithoutItsSourceLeavesTheText) {
    eng::Text* text = nullptr;
    // The score function is left unset, so the counter must neither call it nor write a made-up 0.
    Make<ScoresCounter>(&text);
    Frames(1);
    EXPECT_EQ(text->text, "scene text");
}

TEST_F(Counters, OnceCountersWriteWhenShown) {
    // Stored before the counters are made, because the level label reads the number when it is
    // shown and not in later frames.
    store().SetInt("OpenLevel", 12);
    store().Save();
    auto* level = Make<LevelLabelCounter>();
    auto* extra = Make<FailedExtraMovesCounter>();
    auto* price = Make<PriceRefillCounter>();
    EXPECT_EQ(level->Shown(), "12");
    EXPECT_EQ(extra->Shown(), "+5");
    EXPECT_EQ(price->Shown(), "12");

    store().SetInt("OpenLevel", 13);
    Frames(2);
    EXPECT_EQ(level->Shown(), "12");  // not followed while shown
    // Hiding and showing again is what makes the label read the store anew, and it does so at
    // once, with no frame in between.
    level->object().SetActive(false);
    level->object().SetActive(true);
    EXPECT_EQ(level->Shown(), "13");
}

}  // namespace
}  // namespace progress_test
