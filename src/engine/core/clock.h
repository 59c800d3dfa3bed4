#pragma once
// One clock for game time (scaled, capped per frame), real time, fixed physics time and the wall-clock
// date-time (local and UTC). The system clock reads the real calendar; the manual clock starts at a chosen
// local date-time and advances only with the engine's real time and explicit jumps (tests, the sim tool).

#include <cstdint>

#include "engine/datetime/datetime.h"

namespace eng {

class Clock {
public:
    // The fixed physics step, seconds.
    static constexpr double kFixedStep = 0.02;
    // The largest game-time step one frame may take, seconds.
    static constexpr double kMaxDelta = 1.0 / 3.0;

    // A clock reading the system's date-time.
    static Clock System();
    // A manual clock whose local date-time starts at `startLocal` (its kind is taken as local).
    static Clock Manual(DateTime startLocal);
    bool IsManual() const { return manual_; }

    // ---- frame time (advanced by the engine) ----
    double Time() const { return gameTime_; }        // game seconds since start
    double RealTime() const { return realTime_; }    // real seconds since start
    double FixedTime() const { return fixedTime_; }  // game seconds the physics has reached
    float DeltaTime() const { return inFixedStep_ ? static_cast<float>(kFixedStep) : delta_; }
    float UnscaledDeltaTime() const { return unscaledDelta_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    uint64_t FrameCount() const { return frame_; }
    bool InFixedStep() const { return inFixedStep_; }

    // ---- wall clock ----
    DateTime Now() const;     // local
    DateTime UtcNow() const;  // UTC
    // Moves the manual wall clock (not game or real time) by `span`; ignored by the system clock.
    void Jump(TimeSpan span);
    // Sets the manual wall clock's current local date-time.
    void SetNow(DateTime local);

    // Used by the engine's frame: advances real time by `realDelta` and game time by the capped, scaled
    // delta.
    void BeginFrame(double realDelta);
    // Used by the engine's physics phase: true (and fixed time advanced) while physics is behind game time.
    bool NextFixedStep();
    void SetInFixedStep(bool on) { inFixedStep_ = on; }

private:
    bool manual_ = false;
    double gameTime_ = 0, realTime_ = 0, fixedTime_ = 0;
    float delta_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
    uint64_t frame_ = 0;
    bool inFixedStep_ = false;
    int64_t manualStartTicks_ = 0;  // local ticks at real time 0
    int64_t jumpTicks_ = 0;
};

}  // namespace eng
