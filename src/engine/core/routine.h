#pragma once
// Routines: C++20 coroutines that last longer than a frame. A routine is started by a component and owned
// by its object; it stops when the object is destroyed or deactivated, or when stopped explicitly.
//
//   Routine Blink(Ref<Object> o, float period) {        // arguments by value, never by reference
//       while (o) { ...; co_await Seconds(period); }
//   }
//   StartRoutine(Blink(Ref<Object>(&object()), 0.5f));
//
// Never write a capturing lambda coroutine: its captures die at its first suspension.

#include <coroutine>
#include <functional>
#include <memory>

namespace eng {

class RoutineScheduler;

// Shared state of one started routine (its whole chain of nested routines).
struct RoutineState {
    bool alive = true;  // cleared when stopped; pending waits are then dropped
    bool done = false;  // the outermost routine returned
    RoutineScheduler* scheduler = nullptr;
    std::coroutine_handle<> root;
    const void* owner = nullptr;  // the component that started it (for StopAllRoutines)
    std::function<void()> onComplete;
};

class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.continuation) return p.continuation;
                if (p.state) p.state->done = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            h_ = o.h_;
            o.h_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(h_); }

    // Awaiting a routine runs it as a nested routine: it starts now and the awaiting routine goes on
    // when it returns.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        h_.promise().state = parent.promise().state;
        h_.promise().continuation = parent;
        return h_;
    }
    void await_resume() const noexcept {}

    // Hands the coroutine over to the scheduler (used by Component::StartRoutine).
    std::coroutine_handle<promise_type> Release() {
        auto h = h_;
        h_ = nullptr;
        return h;
    }

private:
    void Destroy() {
        if (h_) h_.destroy();
        h_ = nullptr;
    }
    std::coroutine_handle<promise_type> h_;
};

// A weak handle to a started routine, for stopping it or asking whether it still runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    // True while the routine has neither returned nor been stopped.
    bool Running() const {
        auto s = state_.lock();
        return s && s->alive && !s->done;
    }
    std::shared_ptr<RoutineState> State() const { return state_.lock(); }
    // Sets a callable run once when the routine returns (not when it is stopped).
    void OnComplete(std::function<void()> fn) const {
        if (auto s = state_.lock()) s->onComplete = std::move(fn);
    }

private:
    std::weak_ptr<RoutineState> state_;
};

// What a routine can wait for.
enum class WaitKind { NextFrame, GameSeconds, RealSeconds, EndOfFrame, PhysicsStep, Condition };

struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;
};

// Registers the suspended coroutine `h` of routine `state` with its scheduler.
void RegisterWait(const std::shared_ptr<RoutineState>& state, std::coroutine_handle<> h, WaitRequest req);

// The awaitable behind every wait below.
struct WaitAwaiter {
    WaitRequest req;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        RegisterWait(h.promise().state, h, req);
    }
    void await_resume() const noexcept {}
};

// Waits `s` seconds of game (scaled) time; at least until the next frame.
inline WaitAwaiter Seconds(double s) {
    return {{WaitKind::GameSeconds, s, {}}};
}
// Waits `s` seconds of real (unscaled) time; at least until the next frame.
inline WaitAwaiter RealSeconds(double s) {
    return {{WaitKind::RealSeconds, s, {}}};
}
// Waits until after the updates of the next frame.
inline WaitAwaiter NextFrame() {
    return {{WaitKind::NextFrame, 0, {}}};
}
// Waits until the end of this frame (after rendering).
inline WaitAwaiter EndOfFrame() {
    return {{WaitKind::EndOfFrame, 0, {}}};
}
// Waits until after the next physics step.
inline WaitAwaiter NextPhysicsStep() {
    return {{WaitKind::PhysicsStep, 0, {}}};
}
// Waits until `pred` holds, checked once a frame after the updates (also checked at the next frame first).
inline WaitAwaiter Until(std::function<bool()> pred) {
    return {{WaitKind::Condition, 0, std::move(pred)}};
}
// Waits while `pred` holds.
inline WaitAwaiter While(std::function<bool()> pred) {
    return {{WaitKind::Condition, 0, [p = std::move(pred)] { return !p(); }}};
}

}  // namespace eng
