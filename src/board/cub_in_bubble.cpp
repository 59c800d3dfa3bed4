/*
 * Fires the idle trigger after random pauses for as long as its loop runs; enabling starts a loop
 * only when none is running, so triggers never double.
 */
#include "board/cub_in_bubble.h"

#include "engine/core/engine.h"

namespace {
constexpr int kIdleMin = 10;
constexpr int kIdleTop = 20;
constexpr const char* kIdleTrigger = "idle";
}  // namespace

void cub_in_bubble::OnEnable() {
    if (!loop_.Running()) loop_ = StartRoutine(IdleLoop());
}

eng::Routine cub_in_bubble::IdleLoop() {
    for (;;) {
        co_await eng::Seconds(engine().random().Range(kIdleMin, kIdleTop));
        ++idleCount;
        animationTriggered.Invoke(kIdleTrigger);
    }
}
