/*
 * Drives coroutines by parking each suspended handle in one of three wait lists and resuming it
 * when its phase comes round. Start runs a routine to its first suspension; from there a co_await
 * reaches Register through RegisterWait, and the phase methods pick out due waits and pass them to
 * Resume. Ended routines are destroyed in Finish, usually by way of finished_ and Reap, so that a
 * frame is not destroyed while its own code runs. BeginFrame and BeginPhysicsStep must advance
 * their counters before the matching pass, or older waits are not yet due.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/clock.h"

namespace eng {

// Frame deltas add up with rounding; a wait of exactly N frames must not slip by one.
constexpr double kTimeSlack = 1e-9;

void Routine::promise_type::unhandled_exception() {
    Log::Error("A routine ended with an unhandled exception; it is stopped.");
    // Finish then sees a routine that is not alive and skips onComplete.
    if (state) state->alive = false;
}

void RegisterWait(const std::shared_ptr<RoutineState>& state, std::coroutine_handle<> h, WaitRequest req) {
    if (!state || !state->scheduler) return;  // an unstarted routine cannot wait
    state->scheduler->Register(state, h, std::move(req));
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Routine r, const void* owner) {
    auto h = r.Release();
    if (!h) return nullptr;
    auto s = std::make_shared<RoutineState>();
    s->scheduler = this;
    s->root = h;
    s->owner = owner;
    h.promise().state = s;
    running_.push_back(s);
    resuming_.push_back(s.get());
    h.resume();
    resuming_.pop_back();
    if (s->done || !s->alive) {
        if (std::find(resuming_.begin(), resuming_.end(), s.get()) == resuming_.end()) Finish(s);
    }
    return s;
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& s) {
    // A routine can get here twice, for example from finished_ after Start has already finished
    // it; the null root makes the second call do nothing.
    if (!s->root) return;
    bool completed = s->done && s->alive;
    s->alive = false;
    auto root = s->root;
    s->root = nullptr;
    std::erase(running_, s);
    // Destroying the root frame also destroys the Routine objects it holds, and with them the
    // nested frames.
    root.destroy();
    if (completed && s->onComplete) {
        auto fn = std::move(s->onComplete);
        fn();
    }
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || !s->root) return;
    s->alive = false;
    // A routine stopping itself (or being stopped while one of its frames runs) is destroyed once the
    // running code has suspended; everything else goes at once.
    if (std::find(resuming_.begin(), resuming_.end(), s.get()) != resuming_.end()) {
        finished_.push_back(s);
        return;
    }
    Finish(s);
}

void RoutineScheduler::StopOwnedBy(const void* owner) {
    // Stop may erase from running_ through Finish, so the matches are copied out before the first
    // one is stopped.
    std::vector<std::shared_ptr<RoutineState>> victims;
    for (auto& s : running_)
        if (s->owner == owner) victims.push_back(s);
    for (auto& s : victims) Stop(s);
}

void RoutineScheduler::StopAll() {
    auto all = running_;
    for (auto& s : all) Stop(s);
    Reap();
}

void RoutineScheduler::Register(const std::shared_ptr<RoutineState>& s, std::coroutine_handle<> h,
                                WaitRequest req) {
    Wait w{s, h, std::move(req), 0, frame_, physicsStep_, inEndPass_};
    switch (w.req.kind) {
        case WaitKind::GameSeconds:
            w.wakeAt = clock_.Time() + w.req.seconds;
            break;
        case WaitKind::RealSeconds:
            w.wakeAt = clock_.RealTime() + w.req.seconds;
            break;
        default:
            break;
    }
    switch (w.req.kind) {
        case WaitKind::PhysicsStep:
            physicsWaits_.push_back(std::move(w));
            break;
        case WaitKind::EndOfFrame:
            endWaits_.push_back(std::move(w));
            break;
        default:
            frameWaits_.push_back(std::move(w));
            break;
    }
}

double RoutineScheduler::SecondsUntilTimedWake() const {
    double soonest = kNoTimedWake;
    for (const Wait& w : frameWaits_) {
        if (!w.state->alive) continue;
        double left = kNoTimedWake;
        // With 2 game seconds left and a time scale of 0.5, left is 4 real seconds.
        if (w.req.kind == WaitKind::GameSeconds) {
            // Game time runs at the time scale; a stopped clock never brings the wait closer.
            if (clock_.TimeScale() > 0) left = (w.wakeAt - clock_.Time()) / clock_.TimeScale();
        } else if (w.req.kind == WaitKind::RealSeconds) {
            left = w.wakeAt - clock_.RealTime();
        }
        soonest = std::min(soonest, std::max(0.0, left));
    }
    return soonest;
}

void RoutineScheduler::Resume(Wait& w) {
    auto s = w.state;
    // An earlier routine in the same batch may have stopped this one and destroyed its frames,
    // leaving w.handle dangling.
    if (!s->alive || !s->root) return;
    resuming_.push_back(s.get());
    w.handle.resume();
    resuming_.pop_back();
    if (s->done || !s->alive) finished_.push_back(s);
}

void RoutineScheduler::Reap() {
    // Finish can run callbacks that stop further routines, so the list is detached before the
    // walk; additions wait for the next Reap.
    auto done = std::move(finished_);
    finished_.clear();
    for (auto& s : done) Finish(s);
}

void RoutineScheduler::ResumePhysicsStepWaits() {
    // Waits made during this step's own hooks wait for the next step.
    std::vector<Wait> ready, keep;
    // A wait stamped 5 is kept while the count is 5 and becomes ready once BeginPhysicsStep makes
    // it 6.
    for (auto& w : physicsWaits_) (w.physicsStep < physicsStep_ ? ready : keep).push_back(std::move(w));
    physicsWaits_ = std::move(keep);
    for (auto& w : ready) Resume(w);
    Reap();
}

void RoutineScheduler::ResumeFrameWaits() {
    // Due waits move to a scratch list (reused between frames); the rest are compacted in place.
    std::vector<Wait>& ready = scratch_;
    ready.clear();
    size_t kept = 0;
    for (size_t i = 0; i < frameWaits_.size(); ++i) {
        Wait& w = frameWaits_[i];
        if (!w.state->alive) continue;  // stopped: drop the wait
        bool due = false;
        // Even a Seconds(0) made in this frame is held until the next.
        if (w.frame < frame_) {
            switch (w.req.kind) {
                case WaitKind::NextFrame:
                    due = true;
                    break;
                case WaitKind::GameSeconds:
                    // Ten deltas of 0.1 sum to just under 1.0 in doubles; the slack still lets a
                    // one-second wait end on the tenth.
                    due = clock_.Time() + kTimeSlack >= w.wakeAt;
                    break;
                case WaitKind::RealSeconds:
                    due = clock_.RealTime() + kTimeSlack >= w.wakeAt;
                    break;
                case WaitKind::Condition:
                    due = !w.req.condition || w.req.condition();
                    break;
                default:
                    break;
            }
        }
        if (due)
            ready.push_back(std::move(w));
        else if (kept != i)
            frameWaits_[kept++] = std::move(w);
        else
            ++kept;
    }
    // The list must be settled before resuming, since resumed routines append their next waits to
    // it.
    frameWaits_.resize(kept);
    for (auto& w : ready) Resume(w);
    ready.clear();
    Reap();
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    // Waits made during this pass wait for the end of the next frame.
    std::vector<Wait> ready, keep;
    for (auto& w : endWaits_) {
        if (!w.state->alive) continue;
        // A wait made in frame 7 before this pass is due in frame 7; one made during the pass has
        // the flag set and is due in frame 8.
        bool due = w.frame < frame_ || !w.endOfFramePass;
        (due ? ready : keep).push_back(std::move(w));
    }
    endWaits_ = std::move(keep);
    inEndPass_ = true;
    for (auto& w : ready) Resume(w);
    inEndPass_ = false;
    Reap();
}

}  // namespace eng
