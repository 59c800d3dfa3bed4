// Typed events, tweens, per-frame streams, the clock's wall time and the seeded generator.
#include <gtest/gtest.h>

#include <vector>

#include "engine_fixture.h"

namespace eng {
namespace {

class Listener : public Component {
public:
    std::vector<int> got;
    void OnValue(int v) { got.push_back(v); }
    // Stores the negated value, so a single list shows which of the two handlers ran and in what
    // order.
    void OnOther(int v) { got.push_back(-v); }
};

using Events = test::EngineTest;

TEST_F(Events, ListenersRemovedByTargetAndMethodIdentity) {
    Event<int> ev;
    Listener* a = engine().CreateObject("a")->Add<Listener>();
    Listener* b = engine().CreateObject("b")->Add<Listener>();
    std::vector<int> order;
    ev.Add(a, &Listener::OnValue);
    ev.Add(a, &Listener::OnOther);
    ev.Add(b, &Listener::OnValue);
    // A lambda has no target and method pair to compare, so it is removed by the id that Add
    // returns.
    auto id = ev.Add([&](int v) { order.push_back(v); });
    ev.Invoke(1);
    ev.Remove(a, &Listener::OnValue);  // only this pair goes
    ev.Remove(id);
    ev.Invoke(2);
    // Listener a hears 1 through both methods, then 2 through OnOther alone, which stores it as
    // -2.
    EXPECT_EQ(a->got, (std::vector<int>{1, -1, -2}));
    EXPECT_EQ(b->got, (std::vector<int>{1, 2}));
    EXPECT_EQ(order, (std::vector<int>{1}));
    ev.Remove(b, &Listener::OnOther);  // never added: nothing happens
    // The two that remain are a's OnOther and b's OnValue.
    EXPECT_EQ(ev.Count(), 2u);
}

TEST_F(Events, DestroyedTargetIsSkippedAndChangesDuringInvokeAreSafe) {
    Event<int> ev;
    Object* o = engine().CreateObject("a");
    Listener* a = o->Add<Listener>();
    ev.Add(a, &Listener::OnValue);
    engine().Destroy(o);
    // Destroy is deferred, so a frame has to run before the listener is really gone.
    Frames(1);
    ev.Invoke(5);  // must not touch the destroyed listener
    EXPECT_EQ(ev.Count(), 0u);

    int calls = 0;
    // Declared ahead of the lambda, which captures it by reference: the id is known once Add has
    // returned, and it is read later, when Invoke runs the listener.
    ListenerId self = 0;
    self = ev.Add([&](int) {
        ++calls;
        ev.Remove(self);
        ev.Add([&](int) { calls += 10; });
    });
    ev.Invoke(1);
    EXPECT_EQ(calls, 1) << "a listener added during Invoke waits for the next one";
    ev.Invoke(1);
    // The first listener removed itself after its one call, so this Invoke reaches just the one it
    // added: 1 + 10 = 11.
    EXPECT_EQ(calls, 11);
}

using Tweens = test::EngineTest;

TEST_F(Tweens, MoveLocalMoveAndScaleReachTheirTargetsAndComplete) {
    Object* p = engine().CreateObject("p");
    p->SetPosition({10, 0});
    // The parent stands at x = 10, so world and local positions differ and the test can tell Move
    // from LocalMove.
    Object* o = engine().CreateObject("o", p);
    int done = 0;
    engine().tweens().Move(o, {12, 2}, 0.5f).OnComplete([&] { ++done; });
    engine().tweens().Scale(o, {2, 2}, 0.5f, Ease::InOutBack).OnComplete([&] { ++done; });
    Advance(0.25);
    // The object starts at world x = 10, so half of the way to 12 is 11.
    EXPECT_NEAR(o->Position().x, 11, 0.05) << "linear: halfway at half time";
    // 0.25 s and 0.3 s together pass the 0.5 s of both tweens, so the values must now be exact and
    // both completions called.
    Advance(0.3);
    EXPECT_NEAR(o->Position().x, 12, 1e-5);
    EXPECT_NEAR(o->Position().y, 2, 1e-5);
    EXPECT_NEAR(o->LocalScale().x, 2, 1e-5);
    EXPECT_EQ(done, 2);
    engine().tweens().LocalMove(o, {0, 0}, 0.1f);
    Advance(0.2);
    // Local (0, 0) under a parent at (10, 0) is x = 10 in the world.
    EXPECT_NEAR(o->Position().x, 10, 1e-5);
}

TEST_F(Tweens, EasingCurvesAndDestroyedTargets) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutBack, 0), 0);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutBack, 1), 1);
    EXPECT_LT(Evaluate(Ease::InOutBack, 0.1f), 0) << "in-out back undershoots first";
    EXPECT_GT(Evaluate(Ease::InOutBack, 0.9f), 1) << "and overshoots before the end";
    Object* o = engine().CreateObject("o");
    bool done = false;
    engine().tweens().Move(o, {5, 5}, 1.0f).OnComplete([&] { done = true; });
    // The tween is about a fifth done when its object goes. The further 1.0 s would have been
    // enough to complete it, so a missing completion is due to the destruction.
    Advance(0.2);
    engine().Destroy(o);
    Advance(1.0);
    EXPECT_FALSE(done) << "a tween of a destroyed object ends without its completion";
    EXPECT_EQ(engine().tweens().Count(), 0u);
}

using Streams = test::EngineTest;

TEST_F(Streams, FilteredEveryFrameStreamEndsWithItsObject) {
    Object* o = engine().CreateObject("o");
    int every = 0, filtered = 0;
    bool open = false;
    engine().EveryFrame().Subscribe([&] { ++every; });
    // AddTo ties this subscription to the object. The one above has no owner and goes on counting
    // after the object is gone. Where asks its condition again on later ticks, so changing the
    // captured flag is enough to open the stream.
    engine().EveryFrame().Where([&] { return open; }).Subscribe([&] { ++filtered; }).AddTo(*o);
    Frames(3);
    open = true;
    Frames(2);
    EXPECT_EQ(every, 5);
    EXPECT_EQ(filtered, 2);
    engine().Destroy(o);  // the object goes at the end of the next frame, after that frame's stream tick
    Frames(3);
    EXPECT_EQ(filtered, 3);
    EXPECT_EQ(every, 8);
}

using Clocks = test::EngineTest;

TEST_F(Clocks, ManualWallClockAdvancesWithRealTimeAndJumps) {
    DateTime start = engine().clock().Now();
    EXPECT_EQ(start.Kind(), DateTimeKind::Local);
    EXPECT_EQ(start.Hour(), 12);
    Advance(1.0);
    EXPECT_NEAR((engine().clock().Now() - start).TotalSeconds(), 1.0, 0.02);
    engine().clock().Jump(TimeSpan::FromHours(2));
    // The second advanced before the jump is about 0.0003 hours, well inside the tolerance.
    EXPECT_NEAR((engine().clock().Now() - start).TotalHours(), 2.0, 0.01);
    engine().clock().Jump(TimeSpan::FromDays(3));
    // Dates are compared without their time of day. The start is in the hour of 12, so the earlier
    // jump of 2 hours stays on the same day and the difference is exactly 3.
    EXPECT_EQ((engine().clock().Now().Date() - start.Date()).TotalDays(), 3);
    EXPECT_EQ(engine().clock().UtcNow().Kind(), DateTimeKind::Utc);
    engine().clock().SetNow(DateTime(2027, 1, 1, 0, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(engine().clock().Now().Year(), 2027);
}

TEST(RandomGenerator, SameSeedReplaysAndRangesHoldTheirBounds) {
    Random a(7), b(7);
    for (int i = 0; i < 200; ++i) {
        int x = a.Range(0, 6);
        EXPECT_EQ(x, b.Range(0, 6));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 6) << "the top of an integer range is exclusive";
        float f = a.Range(0.5f, 1.5f);
        // The second generator draws the float too and drops it, so both stay at the same point of
        // their sequence for the next round.
        b.Range(0.5f, 1.5f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 1.5f);
    }
    // A range with equal bounds holds no integer below its top, and gives its lower bound.
    EXPECT_EQ(a.Range(3, 3), 3);
}

}  // namespace
}  // namespace eng
