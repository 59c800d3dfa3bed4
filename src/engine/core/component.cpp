#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/scheduler.h"

namespace eng {

void Component::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (!object_ || !object_->ActiveInHierarchy()) return;
    if (on)
        engine().EnableComponent(this);
    else
        engine().DisableComponent(this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_ && object_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine r) {
    // Like a routine started on an inactive object, a routine of a destroyed component never runs.
    if (!object_ || !object_->ActiveInHierarchy() || destroyPending_ || !Alive()) return {};
    return RoutineHandle(engine().scheduler().Start(std::move(r), this));
}

void Component::StopRoutine(const RoutineHandle& h) {
    if (auto s = h.State()) engine().scheduler().Stop(s);
}

void Component::StopAllRoutines() {
    engine().scheduler().StopOwnedBy(this);
}

namespace {

Routine DelayedCall(std::function<void()> fn, float delay, float period) {
    co_await Seconds(delay);
    fn();
    while (period > 0) {
        co_await Seconds(period);
        fn();
    }
}

}  // namespace

RoutineHandle Component::Invoke(std::function<void()> fn, float delay, float period) {
    if (!object_ || !object_->ActiveInHierarchy()) return {};
    // Invokes are owned by a tag one byte past the component so CancelInvoke leaves other routines alone.
    auto s = engine().scheduler().Start(DelayedCall(std::move(fn), delay, period),
                                        reinterpret_cast<const char*>(this) + 1);
    return RoutineHandle(s);
}

void Component::CancelInvoke() {
    engine().scheduler().StopOwnedBy(reinterpret_cast<const char*>(this) + 1);
}

}  // namespace eng
