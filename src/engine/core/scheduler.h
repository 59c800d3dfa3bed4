#pragma once
// The routine scheduler: keeps the waits of suspended routines and resumes them at their frame phase.
// Internal to the engine; components use Component::StartRoutine and the waits of routine.h.

#include <coroutine>
#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace eng {

class Clock;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();

    // Starts a routine: runs it to its first wait. The returned state is owned by the scheduler until the
    // routine returns or is stopped.
    std::shared_ptr<RoutineState> Start(Routine r, const void* owner);
    // Stops a routine: its frames are destroyed at once unless it is running right now, in which case
    // it is destroyed when it next suspends.
    void Stop(const std::shared_ptr<RoutineState>& s);
    // Stops every routine started by `owner`.
    void StopOwnedBy(const void* owner);
    void StopAll();

    void Register(const std::shared_ptr<RoutineState>& s, std::coroutine_handle<> h, WaitRequest req);

    // Frame phases.
    void ResumePhysicsStepWaits();
    void ResumeFrameWaits();  // next frame, game/real seconds, conditions
    void ResumeEndOfFrameWaits();

    size_t RunningCount() const { return running_.size(); }
    // Real seconds until the earliest routine waiting on game or real time is due (0 when one is due
    // now; a large value when none waits on time). Waits on frames, steps and conditions are not timed
    // and count for nothing here.
    double SecondsUntilTimedWake() const;
    static constexpr double kNoTimedWake = 1e9;
    // Advances the scheduler's notion of the current frame (called by the engine at frame start).
    void BeginFrame(uint64_t frame) { frame_ = frame; }
    void BeginPhysicsStep() { ++physicsStep_; }

private:
    struct Wait {
        std::shared_ptr<RoutineState> state;
        std::coroutine_handle<> handle;
        WaitRequest req;
        double wakeAt = 0;
        uint64_t frame = 0;        // frame in which the wait was made
        uint64_t physicsStep = 0;  // physics step count when the wait was made
        bool endOfFramePass = false;
    };
    void Resume(Wait& w);
    void Finish(const std::shared_ptr<RoutineState>& s);
    void Reap();

    const Clock& clock_;
    std::vector<std::shared_ptr<RoutineState>> running_;
    std::vector<Wait> frameWaits_, physicsWaits_, endWaits_;
    std::vector<Wait> scratch_;  // due frame waits, reused between frames
    std::vector<std::shared_ptr<RoutineState>> finished_;
    uint64_t frame_ = 0;
    uint64_t physicsStep_ = 0;
    bool inEndPass_ = false;
    std::vector<const RoutineState*> resuming_;  // routines whose code is on the stack right now
};

}  // namespace eng
