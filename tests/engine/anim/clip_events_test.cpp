// Clip events: delivered once each time the playhead passes them, in clip order, also when one frame
// jumps past several and at the end of a one-shot clip; to listeners, per-name events and receiver
// components.
#include <gtest/gtest.h>

#include "anim_test_support.h"
#include "engine/anim/animation_event_receiver.h"

namespace eng {
namespace {

using test::AnimTest;
using test::EventRecord;
using Names = std::vector<std::string>;

// Plays short clips in frames of 1/8 s and compares the recorded event names with an exact list or
// count. A test adds its clip, attaches an EventRecord before the first frame so that the event at
// time 0 is caught too, then steps the engine. The clip built here serves the tests that need
// several marks: four events a quarter of a second apart and one at the end, which falls at 1 s.
// The later tests use clips of their own for huge frames, for receivers and for a listener that
// switches state.
std::shared_ptr<const AnimationClip> Marked(bool loop) {
    return ClipBuilder("marked")
        .Length(1)
        .Loop(loop)
        .Event(0, "start")
        .Event(0.25f, "a")
        .Event(0.5f, "b")
        .Event(0.75f, "c")
        .EndEvent("end")
        .Share();
}

TEST_F(AnimTest, OneShotEventsFireOnceEachInOrder) {
    Animator* a = MakeAnimator();
    a->AddClip(Marked(false));
    EventRecord rec;
    rec.Listen(*a);
    Steps(1);
    EXPECT_EQ(rec.names, (Names{"start"})) << "an event at 0 fires on the first frame of the state";
    // The playhead goes from 0.125 to 0.375 s and passes 0.25 once, so "a" is the one new name.
    Steps(2);
    EXPECT_EQ(rec.names, (Names{"start", "a"}));
    Steps(5);
    EXPECT_EQ(rec.names, (Names{"start", "a", "b", "c", "end"})) << "the end event fires when the clip ends";
    Steps(8);
    EXPECT_EQ(rec.names.size(), 5u) << "nothing more after the end";
    // AddClip made a state with the clip's own name, so the clip's name serves as the state name
    // here. Play starts it from 0 although it has already ended.
    a->Play("marked");
    Steps(1);
    EXPECT_EQ(rec.Count("start"), 2) << "playing the state again passes its events again";
}

TEST_F(AnimTest, AFrameJumpingPastSeveralEventsDeliversEachOnce) {
    Animator* a = MakeAnimator();
    a->AddClip(Marked(false));
    // The step is 16 × 0.125 = 2 s on a clip of 1 s, so the playhead overshoots the end and the
    // end event must still arrive, once.
    a->SetSpeed(16);  // one 1/8 s frame covers two lengths of the clip
    EventRecord rec;
    rec.Listen(*a);
    Steps(1);
    EXPECT_EQ(rec.names, (Names{"start", "a", "b", "c", "end"}));
    Steps(2);
    EXPECT_EQ(rec.names.size(), 5u);
}

TEST_F(AnimTest, LoopingEventsFireOncePerRound) {
    Animator* a = MakeAnimator();
    a->AddClip(Marked(true));
    EventRecord rec;
    rec.Listen(*a);
    Steps(24);  // three seconds: rounds 0, 1 and 2 complete, round 3 just begun
    // The count includes the start of round 3: the playhead stands at exactly 3 s, so "start" has
    // fired at 0, 1, 2 and 3 s, while "b" has fired at 0.5, 1.5 and 2.5 s.
    EXPECT_EQ(rec.Count("start"), 4);
    EXPECT_EQ(rec.Count("b"), 3);
    EXPECT_EQ(rec.Count("end"), 3);
    EXPECT_EQ(rec.names[4], "end") << "the end of a round comes before the start of the next";
    EXPECT_EQ(rec.names[5], "start");
}

TEST_F(AnimTest, LoopingJumpOverSeveralRoundsDeliversEveryRoundInOrder) {
    Animator* a = MakeAnimator();
    a->AddClip(ClipBuilder("tick").Length(1).Loop().Event(0, "zero").Event(0.5f, "half").Share());
    a->SetUnscaledTime(true);  // real time is not capped per frame
    EventRecord rec;
    rec.Listen(*a);
    engine().Frame(0.125);
    engine().Frame(2.5);
    // The first frame delivers the "zero" at 0. The second goes from 0.125 to 2.625 s and delivers
    // the other five, at 0.5, 1, 1.5, 2 and 2.5 s.
    EXPECT_EQ(rec.names, (Names{"zero", "half", "zero", "half", "zero", "half"}));
}

TEST_F(AnimTest, AVeryLongFrameDeliversOnlyItsLastRounds) {
    Animator* a = MakeAnimator();
    a->AddClip(ClipBuilder("tick").Length(0.001f).Loop().Event(0, "zero").Share());
    a->SetUnscaledTime(true);
    EventRecord rec;
    rec.Listen(*a);
    engine().Frame(0.125);
    engine().Frame(3600);  // millions of rounds in one frame
    // The limit covers both frames together. Even the first one spans 0.125 / 0.001 = 125 rounds,
    // so without a cap it would break the limit by itself.
    EXPECT_LE(rec.names.size(), 40u);
    EXPECT_GT(rec.names.size(), 2u);
}

// Component that keeps the names it receives in order, so that a test can compare what two
// receivers on the same object heard.
class MenuProbe : public Component, public AnimationEventReceiver {
public:
    void OnAnimationEvent(const std::string& name) override { heard.push_back(name); }
    Names heard;
};

TEST_F(AnimTest, EventsReachReceiversAndPerNameListeners) {
    Animator* a = MakeAnimator("MenuComplete");
    MenuProbe* probe = a->object().Add<MenuProbe>();
    MenuProbe* muted = a->object().Add<MenuProbe>();
    // The second probe is on the same object and differs just in being disabled, so its empty list
    // must come from that flag.
    muted->SetEnabled(false);
    a->AddClip(
        ClipBuilder("open").Length(0.25f).Event(0.125f, "half").EndEvent("opening animation ended").Share());
    int opened = 0;
    a->OnEvent("opening animation ended").Add([&] { ++opened; });
    // Three frames reach 0.375 s: "half" lies exactly on the end of the first frame, the end event
    // on that of the second, and the third shows that neither is repeated.
    Steps(3);
    EXPECT_EQ(probe->heard, (Names{"half", "opening animation ended"}));
    EXPECT_TRUE(muted->heard.empty()) << "a disabled component hears nothing";
    EXPECT_EQ(opened, 1) << "the per-name listener hears only its name, once";
}

TEST_F(AnimTest, AListenerChangingTheStateStopsTheOldClipsEvents) {
    Animator* a = MakeAnimator();
    a->AddClip(Marked(false));
    a->AddState("other", ClipBuilder("other").Length(1).Event(0, "other start").Share());
    a->SetSpeed(8);  // the first frame passes every event of "marked"
    EventRecord rec;
    rec.Listen(*a);
    // Play runs while the events of the frame are being delivered. "b", "c" and "end" were passed
    // in that same frame, and they are dropped because their state has been left.
    a->OnEvent("a").Add([a] { a->Play("other"); });
    Steps(1);
    EXPECT_EQ(rec.names, (Names{"start", "a"}));
    EXPECT_TRUE(a->IsInState("other"));
    // The new state's event at 0 waits for the next frame; it is not delivered from inside Play or
    // in the rest of the frame that switched.
    Steps(1);
    EXPECT_EQ(rec.names.back(), "other start");
}

}  // namespace
}  // namespace eng
