/*
 * Raises the tick from the one timer that claimed Instance in Awake; Start sets the first deadline
 * and Update renews it.
 */
#include "core/timer.h"

#include "core/event_manager.h"
#include "engine/core/engine.h"

eng::Ref<Timer> Timer::Instance;

void Timer::Awake() {
    if (Instance && Instance.Get() != this) {
        engine().Destroy(&object());
        return;
    }
    Instance = this;
}

void Timer::Start() {
    stamp_ = engine().clock().RealTime() + kPeriod;
}

void Timer::Update() {
    if (Instance.Get() != this) return;
    const double now = engine().clock().RealTime();
    if (now <= stamp_) return;
    // Counts from now, not from the old deadline: waking at 3.2 gives one tick and the next
    // deadline 3.7.
    stamp_ = now + kPeriod;
    EventManager::TriggerEvent(EventManager::EVENT_TimeTick, 1);
}

void Timer::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}
