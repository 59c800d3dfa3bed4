// Every awaitable of a routine, and routines ending with their object.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine_fixture.h"

namespace eng {
namespace {

class Host : public Component {};

// Held through a shared_ptr by both the test and the routine, so the counts stay readable after
// the routine has ended.
struct Counter {
    int steps = 0;
    // Game time at which the wait ended, or -1 while it has not.
    double doneAt = -1;
};

// The arguments are taken by value because a coroutine keeps its own copies of them, while a
// reference could dangle by the time it resumes. The engine is a plain pointer and has to outlive
// the routine. A step count of 1 means the wait was reached, 2 that it has ended.
Routine WaitThen(WaitAwaiter wait, std::shared_ptr<Counter> c, Engine* e) {
    ++c->steps;
    co_await wait;
    ++c->steps;
    c->doneAt = e->clock().Time();
}

using Routines = test::EngineTest;

struct AwaitCase {
    const char* name;
    // A function rather than a finished wait, so that the wait is made after Restart, just before
    // its routine starts.
    std::function<WaitAwaiter()> make;
    int framesBeforeDone;  // frames of 1/60 s after which the routine has finished
};

TEST_F(Routines, EachAwaitableResumesWhenItsConditionHolds) {
    bool flag = false;
    // The counts follow from frames of 1/60 s: 0.5 s is 30 frames and 0.25 s is 15. The condition
    // is met in frame 3 because the loop below sets the flag after two frames.
    const AwaitCase cases[] = {
        {"next frame", [] { return NextFrame(); }, 1},
        {"end of frame", [] { return EndOfFrame(); }, 1},
        {"physics step", [] { return NextPhysicsStep(); }, 2},  // the first 0.02 s step falls in frame 2
        {"game seconds", [] { return eng::Seconds(0.5); }, 30},
        {"real seconds", [] { return RealSeconds(0.25); }, 15},
        {"condition", [&] { return Until([&] { return flag; }); }, 3},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Restart();
        // The loop leaves the flag true after each case, which would let the condition case resume
        // too early.
        flag = false;
        Host* host = engine().CreateObject("host")->Add<Host>();
        auto c = std::make_shared<Counter>();
        host->StartRoutine(WaitThen(tc.make(), c, &engine()));
        EXPECT_EQ(c->steps, 1) << "a routine runs to its first wait when started";
        // Runs one frame fewer than expected and checks after each that nothing has resumed. With
        // a count of 1 the body is skipped, and the single frame after the loop has to do it.
        for (int f = 1; f < tc.framesBeforeDone; ++f) {
            Frames(1);
            EXPECT_EQ(c->steps, 1) << "resumed too early, frame " << f;
        }
        flag = true;
        Frames(1);
        EXPECT_EQ(c->steps, 2) << "not resumed after " << tc.framesBeforeDone << " frames";
    }
}

TEST_F(Routines, RealSecondsIgnoreTimeScale) {
    engine().clock().SetTimeScale(0.0f);
    Host* host = engine().CreateObject("host")->Add<Host>();
    auto game = std::make_shared<Counter>(), real = std::make_shared<Counter>();
    host->StartRoutine(WaitThen(eng::Seconds(0.1), game, &engine()));
    host->StartRoutine(WaitThen(RealSeconds(0.1), real, &engine()));
    // 12 frames of 1/60 s are 0.2 s, twice the length of the wait in real time.
    Frames(12);
    EXPECT_EQ(real->steps, 2);
    EXPECT_EQ(game->steps, 1) << "game time stands still at time scale 0";
}

Routine Inner(std::shared_ptr<Counter> c) {
    co_await NextFrame();
    ++c->steps;
    co_await NextFrame();
    ++c->steps;
}

Routine Outer(std::shared_ptr<Counter> c, std::shared_ptr<bool> after) {
    // The outer routine stays here across both waits of the inner one and goes on in the very
    // frame in which the inner one ends.
    co_await Inner(c);
    *after = true;
}

TEST_F(Routines, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    Host* host = engine().CreateObject("host")->Add<Host>();
    auto c = std::make_shared<Counter>();
    auto after = std::make_shared<bool>(false);
    auto h = host->StartRoutine(Outer(c, after));
    bool completed = false;
    // The handler can still be set after the start, since the routine is held at the first wait of
    // the inner one until a frame runs.
    h.OnComplete([&] { completed = true; });
    Frames(1);
    EXPECT_EQ(c->steps, 1);
    EXPECT_FALSE(*after);
    Frames(1);
    EXPECT_EQ(c->steps, 2);
    EXPECT_TRUE(*after);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(h.Running());
}

Routine Forever(std::shared_ptr<int> ticks) {
    for (;;) {
        co_await NextFrame();
        ++*ticks;
    }
}

TEST_F(Routines, StoppedWhenObjectIsDestroyedOrDeactivated) {
    // Both ways of losing the object must end its routines for good, so the same checks run for
    // each.
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        Object* o = engine().CreateObject("host");
        Host* host = o->Add<Host>();
        auto ticks = std::make_shared<int>(0);
        auto nested = std::make_shared<Counter>();
        auto h = host->StartRoutine(Forever(ticks));
        auto hn = host->StartRoutine(Outer(nested, std::make_shared<bool>(false)));
        Frames(2);
        EXPECT_EQ(*ticks, 2);
        if (destroy)
            engine().Destroy(o);
        else
            o->SetActive(false);
        Frames(3);
        // Two ticks have been counted so far. One more is allowed, because destruction waits for
        // the end of the next frame and the routine may still resume in it.
        EXPECT_LE(*ticks, 3);
        // The count is taken once the object has had time to go, and must not change from here on.
        int frozen = *ticks;
        Frames(3);
        EXPECT_EQ(*ticks, frozen);
        EXPECT_FALSE(h.Running());
        EXPECT_FALSE(hn.Running());
        if (!destroy) {
            o->SetActive(true);
            Frames(2);
            EXPECT_EQ(*ticks, frozen) << "a stopped routine does not come back with its object";
        }
    }
}

TEST_F(Routines, StopRoutineAndStartOnInactiveObject) {
    Object* o = engine().CreateObject("host");
    Host* host = o->Add<Host>();
    auto ticks = std::make_shared<int>(0);
    auto h = host->StartRoutine(Forever(ticks));
    Frames(1);
    host->StopRoutine(h);
    Frames(2);
    EXPECT_EQ(*ticks, 1);
    o->SetActive(false);
    // The start is refused through its result: the handle that comes back is not running.
    EXPECT_FALSE(host->StartRoutine(Forever(ticks)).Running()) << "an inactive object runs no routine";
}

// Stops all routines of its component, itself included, while its own body is running. A coroutine
// can be dropped only where it is suspended, so the body still goes on to its next wait. The
// second increment must not be reached.
Routine StopsItself(Component* self, std::shared_ptr<int> ticks) {
    ++*ticks;
    self->StopAllRoutines();
    co_await NextFrame();
    ++*ticks;
}

TEST_F(Routines, RoutineStoppingItselfEndsSafely) {
    Host* host = engine().CreateObject("host")->Add<Host>();
    auto ticks = std::make_shared<int>(0);
    // A routine runs to its first wait when started, so the stop happens before StartRoutine has
    // returned.
    host->StartRoutine(StopsItself(host, ticks));
    Frames(3);
    EXPECT_EQ(*ticks, 1);
}

TEST_F(Routines, WaitMadeDuringResumeDoesNotFireInTheSameFrame) {
    Host* host = engine().CreateObject("host")->Add<Host>();
    auto ticks = std::make_shared<int>(0);
    host->StartRoutine(Forever(ticks));
    Frames(5);
    // The routine asks for the next frame while it is being resumed. If that wait joined the ones
    // being served, the count would pass 5.
    EXPECT_EQ(*ticks, 5) << "one resume per frame, never two";
}

TEST_F(Routines, InvokeOnceAndRepeating) {
    Host* host = engine().CreateObject("host")->Add<Host>();
    int once = 0, repeat = 0;
    host->Invoke([&] { ++once; }, 0.1f);
    // The third argument is the interval between repeats, counted from the first call.
    host->Invoke([&] { ++repeat; }, 0.1f, 0.2f);
    // 0.55 s lies between the third repeat at 0.5 s and the fourth, due at 0.7 s.
    Advance(0.55);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeat, 3);  // 0.1, 0.3, 0.5
    // Without the cancel, calls at 0.7 s, 0.9 s and so on would follow within the next second.
    host->CancelInvoke();
    Advance(1.0);
    EXPECT_EQ(repeat, 3);
}

}  // namespace
}  // namespace eng
