/*
 * Keeps the screen awake and sets the frame rate and vertical sync on the renderer's display
 * settings; without a current engine or a renderer, nothing changes.
 */
#include "services/device/screen_settings.h"

#include "engine/core/engine.h"
#include "engine/render/renderer.h"

namespace Tessary::Device {

void ScreenSettings::SetFrameRateAndSleep() {
    if (eng::Engine* engine = eng::Engine::Current()) SetFrameRateAndSleep(*engine);
}

void ScreenSettings::SetFrameRateAndSleep(eng::Engine& engine) {
    eng::Renderer* renderer = engine.Get<eng::Renderer>();
    if (!renderer) return;
    renderer->display.screenNeverSleeps = true;
    renderer->display.targetFrameRate = kTargetFrameRate;
    renderer->display.vSyncCount = kVSyncCount;
}

}  // namespace Tessary::Device
