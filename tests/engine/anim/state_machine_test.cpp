// The animator's state machine: triggers, bool and int conditions, exit times, any-state transitions,
// direct play and the restart when the object is shown again.
#include <gtest/gtest.h>

#include "anim_test_support.h"

namespace eng {
namespace {

using test::AnimTest;

// Drives animators through their states by parameters, exit times and direct Play calls, and
// checks which state is current after a given number of frames of 1/8 s. The order within a frame
// matters to the counts: the clip advances first, then at most one transition is taken, and the
// state entered that way starts at 0 and first moves in the next frame. The Thrower tests share a
// machine of three states that has already played one frame; the others build their own. The clips
// made here scale from 1 to 2, so the written pose shows how far a state has played.
std::shared_ptr<const AnimationClip> Clip(const char* name, float length, bool loop = false) {
    return ClipBuilder(name).Length(length).Loop(loop).Scale(0, 1.0f).Scale(length, 2.0f).Share();
}

// The thrower beside the launcher: idles, throws on a trigger and goes back to idling when the throw ends.
class Thrower : public AnimTest {
protected:
    // The first state added becomes the default, so Idle must come first. The single frame at the
    // end makes the animator start, and the tests begin inside Idle.
    void SetUp() override {
        anim = MakeAnimator("thrower");
        anim->AddState("Idle", Clip("idle", 1, true));
        anim->AddState("Throw", Clip("throw", 0.5f));
        anim->AddState("Win", Clip("win", 1));
        anim->AddTransition(TransitionDef("Idle", "Throw").When(Condition::Trigger("Throw")));
        // An exit time without a condition fires by itself when the clip has played once, here
        // after 0.5 / 0.125 = 4 frames.
        anim->AddTransition(TransitionDef("Throw", "Idle").ExitTime());
        // This transition can leave whatever state is current. ToSelf(false) bars it while Win
        // itself is playing.
        anim->AddTransition(TransitionDef::FromAny("Win").When(Condition::Trigger("Win")).ToSelf(false));
        Steps(1);
    }
    Animator* anim = nullptr;
};

TEST_F(Thrower, StartsInTheDefaultState) {
    EXPECT_TRUE(anim->IsInState("Idle"));
    EXPECT_EQ(anim->CurrentState(), "Idle");
    EXPECT_TRUE(anim->IsPlaying());
}

TEST_F(Thrower, TriggerMovesTheStateAndIsConsumed) {
    anim->SetTrigger("Throw");
    Steps(1);
    EXPECT_TRUE(anim->IsInState("Throw"));
    Steps(4);  // the throw's 0.5 s are over: back to idle by exit time
    EXPECT_TRUE(anim->IsInState("Idle"));
    // A trigger still set would start a second throw in the first of these frames, and it would be
    // visible here, as a throw lasts four frames.
    Steps(3);
    EXPECT_TRUE(anim->IsInState("Idle")) << "the trigger was used up by the first throw";
}

TEST_F(Thrower, TriggerWaitsUntilATransitionUsesIt) {
    anim->SetTrigger("Throw");
    Steps(1);
    // Taking a transition consumes its trigger, so this call sets a fresh one. It stays pending
    // through the exit-time transition, which does not ask for it.
    anim->SetTrigger("Throw");  // no transition out of Throw uses it yet
    Steps(1);
    EXPECT_TRUE(anim->IsInState("Throw"));
    Steps(3);
    // The throw has ended in this frame, yet the waiting trigger has not fired: a frame takes one
    // transition, so Idle is seen for a frame before the next throw.
    ASSERT_TRUE(anim->IsInState("Idle"));
    Steps(1);
    EXPECT_TRUE(anim->IsInState("Throw")) << "the second trigger was kept until Idle could use it";
}

TEST_F(Thrower, ResetTriggerClearsIt) {
    anim->SetTrigger("Throw");
    anim->ResetTrigger("Throw");
    Steps(2);
    EXPECT_TRUE(anim->IsInState("Idle"));
}

TEST_F(Thrower, AnyStateTransitionAndItsSelfRule) {
    anim->SetTrigger("Win");
    // The first frame enters Win at 0 and the second plays to 0.125, so there is progress that a
    // restart would undo.
    Steps(2);
    ASSERT_TRUE(anim->IsInState("Win"));
    float played = anim->NormalizedTime();
    anim->SetTrigger("Win");
    Steps(1);
    EXPECT_GT(anim->NormalizedTime(), played) << "toSelf = false: a second Win does not restart the win";
}

// Play takes effect inside the call, without waiting for a frame: state, time and pose are checked
// before stepping. An unknown name is logged and leaves the current state as it was.
TEST_F(Thrower, PlayEntersAStateDirectly) {
    anim->Play("Throw");
    EXPECT_TRUE(anim->IsInState("Throw"));
    EXPECT_EQ(anim->NormalizedTime(), 0.0f);
    EXPECT_EQ(anim->object().LocalScale().x, 1.0f) << "the pose at the start of the clip is written at once";
    anim->Play("Dance");
    EXPECT_TRUE(log().Contains("Play(\"Dance\") names no state"));
    EXPECT_TRUE(anim->IsInState("Throw"));
}

TEST_F(Thrower, ShownAgainRestartsInTheDefaultStateWithDefaults) {
    anim->SetTrigger("Win");
    Steps(1);
    ASSERT_TRUE(anim->IsInState("Win"));
    // Win has no transition that uses this trigger, so it is still pending when the object is
    // hidden. If it outlived the hiding, Idle would go to Throw in the first frame after showing.
    anim->SetTrigger("Throw");  // pending; forgotten on hide
    anim->object().SetActive(false);
    Steps(1);
    anim->object().SetActive(true);
    // Checked before any frame runs, since showing the object enters the default state at once.
    EXPECT_TRUE(anim->IsInState("Idle"));
    Steps(1);
    EXPECT_TRUE(anim->IsInState("Idle")) << "parameters are back at their defaults";
}

TEST_F(Thrower, KeepStateOnDisableKeepsIt) {
    anim->keepStateOnDisable = true;
    anim->SetTrigger("Win");
    Steps(1);
    anim->object().SetActive(false);
    Steps(1);
    anim->object().SetActive(true);
    EXPECT_TRUE(anim->IsInState("Win"));
}

TEST_F(Thrower, PlayWhileHiddenIsEnteredWhenShown) {
    anim->object().SetActive(false);
    // A Play call on a hidden object is remembered, and it takes precedence over the default state
    // that showing would otherwise enter.
    anim->Play("Win");
    anim->object().SetActive(true);
    EXPECT_TRUE(anim->IsInState("Win"));
}

TEST_F(AnimTest, BoolConditionsFollowTheFlag) {
    Animator* a = MakeAnimator();
    a->AddState("Sad", Clip("sad", 1, true));
    a->AddState("Idle", Clip("idle", 1, true));
    // Naming a parameter in a condition declares it, with false as the start value here.
    // Parameters and states have separate names, so "Idle" can be both.
    a->AddTransition(TransitionDef("Sad", "Idle").When(Condition::If("Idle")));
    a->AddTransition(TransitionDef("Idle", "Sad").When(Condition::IfNot("Idle")));
    Steps(1);
    EXPECT_TRUE(a->IsInState("Sad"));
    a->SetBool("Idle", true);
    EXPECT_TRUE(a->GetBool("Idle"));
    Steps(1);
    EXPECT_TRUE(a->IsInState("Idle"));
    Steps(3);
    EXPECT_TRUE(a->IsInState("Idle")) << "a bool is not used up";
    a->SetBool("Idle", false);
    Steps(1);
    EXPECT_TRUE(a->IsInState("Sad"));
}

// Each operator is tried with a value that satisfies it and one that does not; the strict
// comparisons use the limit 3 itself as the failing value.
TEST_F(AnimTest, IntConditions) {
    const struct {
        Condition cond;
        int value;
        bool fires;
    } cases[] = {
        {Condition::Equals("n", 3), 3, true},   {Condition::Equals("n", 3), 4, false},
        {Condition::NotEqual("n", 3), 4, true}, {Condition::NotEqual("n", 3), 3, false},
        {Condition::Greater("n", 3), 4, true},  {Condition::Greater("n", 3), 3, false},
        {Condition::Less("n", 3), 2, true},     {Condition::Less("n", 3), 3, false},
    };
    for (const auto& c : cases) {
        Animator* a = MakeAnimator();
        a->AddState("A", Clip("a", 1, true));
        a->AddState("B", Clip("b", 1, true));
        // The start value of 100 differs from the tested values, so a lost SetInteger would show:
        // 100 would wrongly satisfy NotEqual and Greater in their failing cases.
        a->AddParameter("n", ParamKind::Int, 100);
        a->AddTransition(TransitionDef("A", "B").When(c.cond));
        a->SetInteger("n", c.value);
        Steps(2);
        EXPECT_EQ(a->IsInState("B"), c.fires)
            << "op " << static_cast<int>(c.cond.op) << ", value " << c.value;
        EXPECT_EQ(a->GetInteger("n"), c.value);
        engine().Destroy(&a->object());
    }
}

TEST_F(AnimTest, ExitTimeWaitsForThePlayedFraction) {
    Animator* a = MakeAnimator();
    a->AddState("Open", Clip("open", 0.5f));
    a->AddState("Shown", Clip("shown", 1, true));
    // A state may have no clip. It then writes nothing and does not count as playing, so the last
    // pose stays.
    a->AddState("Gone", nullptr);
    a->AddTransition(TransitionDef("Open", "Shown").ExitTime());
    // Exit time is counted in clip lengths and may exceed 1 on a loop. Shown is entered at the end
    // of frame 4, so two rounds of 1 s need 16 further frames: 15 are too few and one more fires
    // it.
    a->AddTransition(TransitionDef("Shown", "Gone").ExitTime(2.0f));
    Steps(3);
    EXPECT_TRUE(a->IsInState("Open"));
    EXPECT_FLOAT_EQ(a->NormalizedTime(), 0.75f);
    Steps(1);
    EXPECT_TRUE(a->IsInState("Shown")) << "the transition fires in the frame the clip reaches its end";
    Steps(15);
    EXPECT_TRUE(a->IsInState("Shown")) << "exit time 2 on a loop waits for two rounds";
    Steps(1);
    EXPECT_TRUE(a->IsInState("Gone"));
    EXPECT_FALSE(a->IsPlaying()) << "an empty state holds the pose";
}

TEST_F(AnimTest, ExitTimeAndConditionMustBothHold) {
    Animator* a = MakeAnimator();
    a->AddState("Open", Clip("open", 0.25f));
    a->AddState("Closed", nullptr);
    a->AddTransition(TransitionDef("Open", "Closed").When(Condition::Trigger("Close")).ExitTime());
    // The trigger is set before the animator's first frame and has to survive the start. It is
    // also not consumed while the exit time still holds the transition back.
    a->SetTrigger("Close");
    Steps(1);
    EXPECT_TRUE(a->IsInState("Open")) << "the trigger alone is not enough before the exit time";
    Steps(1);
    EXPECT_TRUE(a->IsInState("Closed"));
}

TEST_F(AnimTest, PlayBeforeStartChoosesTheFirstState) {
    Animator* a = MakeAnimator();
    a->AddState("A", Clip("a", 1));
    a->AddState("B", Clip("b", 1));
    // Before the start this call chooses where to begin. Without it the animator would enter A,
    // the first state added.
    a->Play("B");
    Steps(1);
    EXPECT_TRUE(a->IsInState("B"));
}

// Faults are logged and refused while the animator stays usable: the bad speed leaves the old
// value of 1, and reading a trigger as a bool gives false.
TEST_F(AnimTest, FaultySetUpAndParametersAreLogged) {
    Animator* a = MakeAnimator();
    a->AddState("A", Clip("a", 1));
    a->AddTransition(TransitionDef("A", "Nowhere"));
    EXPECT_TRUE(log().Contains("names an unknown state"));
    // This condition declares "x" as a trigger. The next transition asks for it as a bool, and the
    // first kind given to a name stands.
    a->AddTransition(TransitionDef("A", "A").When(Condition::Trigger("x")));
    a->AddTransition(TransitionDef("A", "A").When(Condition::If("x")));
    EXPECT_TRUE(log().Contains("already a trigger parameter"));
    a->SetBool("missing", true);
    EXPECT_TRUE(log().Contains("SetBool(\"missing\") names no parameter"));
    a->SetBool("x", true);
    EXPECT_TRUE(log().Contains("used on a trigger parameter"));
    EXPECT_FALSE(a->GetBool("x"));
    a->SetSpeed(-1);
    EXPECT_TRUE(log().Contains("speed -1 refused"));
    EXPECT_EQ(a->Speed(), 1.0f);
    a->SetDefaultState("Nope");
    EXPECT_TRUE(log().Contains("no state 'Nope'"));
}

}  // namespace
}  // namespace eng
