#pragma once
// A subsystem plugs a facility (physics, input, rendering, audio, …) into the engine's frame.
// Subsystems are owned by the engine and called in the order they were added.

namespace eng {

class Engine;

class Subsystem {
public:
    virtual ~Subsystem() = default;
    // Frame phase 2: platform events become visible (input is sampled here).
    virtual void PlatformEvents(Engine&) {}
    // Frame phase 4, once per fixed step after the per-step hooks: the step itself and its contact hooks.
    virtual void FixedStep(Engine&, float /*dt*/) {}
    // Frame phase 6, after late updates.
    virtual void LateFrame(Engine&) {}
    // Frame phase 7.
    virtual void Render(Engine&) {}
    // Frame phase 8, after end-of-frame routines and destruction.
    virtual void EndFrame(Engine&) {}
    // Called when the engine is about to destroy everything (scene teardown, shutdown).
    virtual void Shutdown(Engine&) {}
};

}  // namespace eng
