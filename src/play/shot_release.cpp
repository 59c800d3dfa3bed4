/*
 * Turns pointer input into at most one shot release per frame. The first caller in a frame does
 * the work and leaves the result in a subsystem on the engine; later callers in that frame get the
 * same answer.
 */
#include "play/shot_release.h"

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace shot_release {
namespace {

// What was worked out for the frame `frame`; kept by the engine as a subsystem without frame work.
struct FrameState : eng::Subsystem {
    uint64_t frame = 0;
    bool pressBeganOverWidget = false;
    Release release;
};

}  // namespace

Release ThisFrame(eng::Engine& engine) {
    FrameState* found = engine.Get<FrameState>();
    FrameState& state = found ? *found : *engine.AddSubsystem<FrameState>();
    const uint64_t frame = engine.clock().FrameCount();
    // A new FrameState holds frame 0, so `found` is tested too: a first call during frame 0 would
    // otherwise return the empty default without reading the input.
    if (found && state.frame == frame) return state.release;
    state.frame = frame;
    state.release = {};

    const eng::Input* input = engine.Get<eng::Input>();
    if (!input) return state.release;
    // Kept across frames, because a press and its release usually fall in different ones.
    if (input->PointerDown()) state.pressBeganOverWidget = input->PointerOverWidget();
    if (!input->PointerUp()) return state.release;
    const bool armed = !state.pressBeganOverWidget;
    state.pressBeganOverWidget = false;
    if (!armed || input->PointerOverWidget()) return state.release;
    const eng::Camera* camera = eng::Camera::Main(engine);
    if (!camera) return state.release;
    const eng::Vec2 screen{static_cast<float>(input->ScreenWidth()),
                           static_cast<float>(input->ScreenHeight())};
    state.release = {true, camera->ScreenToWorld(input->PointerPosition(), screen)};
    return state.release;
}

}  // namespace shot_release
