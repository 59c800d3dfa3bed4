/*
 * Keeps game, real and fixed time and derives the date from the system or from a manual start.
 * BeginFrame moves real and game time, then NextFixedStep is called until fixed time has caught
 * up. The manual date is start plus jumps plus real time, so time scale and the frame cap do not
 * touch it.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace eng {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks since 0001-01-01

int64_t SystemUtcTicks() {
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    return kUnixEpochTicks + us * 10;
}

}  // namespace

Clock Clock::System() {
    return Clock();
}

Clock Clock::Manual(DateTime startLocal) {
    Clock c;
    c.manual_ = true;
    c.manualStartTicks_ = startLocal.Ticks();
    return c;
}

DateTime Clock::Now() const {
    if (!manual_) return DateTime(SystemUtcTicks(), DateTimeKind::Utc).ToLocalTime();
    int64_t ticks = manualStartTicks_ + jumpTicks_ + static_cast<int64_t>(realTime_ * kTicksPerSecond);
    return DateTime(ticks, DateTimeKind::Local);
}

DateTime Clock::UtcNow() const {
    if (!manual_) return DateTime(SystemUtcTicks(), DateTimeKind::Utc);
    return Now().ToUniversalTime();
}

void Clock::Jump(TimeSpan span) {
    if (manual_) jumpTicks_ += span.Ticks();
}

void Clock::SetNow(DateTime local) {
    if (!manual_) return;
    // Solves the sum in Now() for the jump, so the date reads `local` at once and runs on from
    // there.
    jumpTicks_ = local.Ticks() - manualStartTicks_ - static_cast<int64_t>(realTime_ * kTicksPerSecond);
}

void Clock::BeginFrame(double realDelta) {
    realDelta = std::max(0.0, realDelta);
    ++frame_;
    unscaledDelta_ = static_cast<float>(realDelta);
    realTime_ += realDelta;
    // A frame of 1 s at scale 0.5 adds about 0.167 s of game time but 1 s of real time.
    double d = std::min(realDelta, kMaxDelta) * timeScale_;
    delta_ = static_cast<float>(d);
    gameTime_ += d;
}

// At game time 0.05 this grants two steps and leaves 0.01 s for a later frame.
bool Clock::NextFixedStep() {
    // A small slack keeps a frame of exactly 0.04 s at two steps despite rounding.
    if (fixedTime_ + kFixedStep > gameTime_ + 1e-9) return false;
    fixedTime_ += kFixedStep;
    return true;
}

}  // namespace eng
