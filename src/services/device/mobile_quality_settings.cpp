/*
 * Chooses a quality level and a rendering size from memory and screen size. Start applies the
 * level to the renderer first, then runs the resolution rules if setResolution is on. The rules
 * are free functions of their arguments, while the component supplies the measured values and
 * stores the requested size.
 */
#include "services/device/mobile_quality_settings.h"

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "platform/device/device.h"

namespace Tessary::Device {

std::vector<eng::QualityLevel> GameQualityLevels() {
    return {
        {kHighAndroid, 1.0f, 1.0f}, {kLowAndroid, 0.5f, 0.5f}, {kHighIos, 1.0f, 1.0f}, {kLowIos, 0.5f, 0.5f}};
}

// Sizes must match exactly, so a portrait 1080 x 1920 screen gets nullopt. With a minimum of 1536
// MB, a 1920 x 1080 screen gets 960 x 540 at 1024 MB and 1440 x 810 at 1536 MB. The two smaller
// screens use fixed limits and ignore minMemoryMb.
std::optional<ScreenSize> Resolution16x9(ScreenSize screen, int64_t memoryMb, int minMemoryMb) {
    if (screen == ScreenSize{1920, 1080})
        return memoryMb < minMemoryMb ? ScreenSize{960, 540} : ScreenSize{1440, 810};
    if (screen == ScreenSize{1280, 720})
        return memoryMb >= 2500 ? ScreenSize{960, 540} : ScreenSize{640, 360};
    if (screen == ScreenSize{960, 540}) return memoryMb >= 1500 ? ScreenSize{720, 405} : ScreenSize{640, 360};
    return std::nullopt;
}

ScreenSize Resolution4x3(ScreenSize screen, int64_t memoryMb, int minMemoryMb) {
    if (screen == ScreenSize{2048, 1536})
        return memoryMb < minMemoryMb ? ScreenSize{1024, 768} : ScreenSize{1536, 1152};
    return screen;
}

int64_t MobileQualitySettings::MemoryMb() const {
    // Zero counts as a given amount; only a negative value asks the system.
    return memoryMb >= 0 ? memoryMb : plat::SystemMemory().totalMb;
}

bool MobileQualitySettings::GetIsHighDefinition() const {
    // Strictly more: with the default limit, 1536 MB is low and 1537 MB is high.
    return MemoryMb() > minAndroidMemorySize;
}

ScreenSize MobileQualitySettings::CurrentScreen() const {
    const eng::Renderer* renderer = engine().Get<eng::Renderer>();
    // The resulting 0 x 0 equals none of the screen sizes the rules look for.
    if (!renderer) return {};
    eng::Vec2 s = renderer->ScreenSize();
    return {static_cast<int>(s.x), static_cast<int>(s.y)};
}

void MobileQualitySettings::Request(ScreenSize size) {
    requested_ = size;
    eng::Log::Info("rendering resolution requested: {} x {}", size.width, size.height);
}

void MobileQualitySettings::SetRenderingResolution() {
    if (!setResolution) return;
    SetRenderingResolution_16_9();
    SetRenderingResolution_4_3();
}

void MobileQualitySettings::SetRenderingResolution_16_9() {
    if (auto size = Resolution16x9(CurrentScreen(), MemoryMb(), minAndroidMemorySize)) Request(*size);
}

void MobileQualitySettings::SetRenderingResolution_4_3() {
    ScreenSize screen = CurrentScreen();
    eng::Log::Info("w: {0}, h: {1}", screen.width, screen.height);
    Request(Resolution4x3(screen, MemoryMb(), minAndroidMemorySize));
}

void MobileQualitySettings::Start() {
    bool isHd = GetIsHighDefinition();
    if (eng::Renderer* renderer = engine().Get<eng::Renderer>()) {
        int level = renderer->quality().IndexOf(GetQualityLevel(isHd));
        // A level name the renderer does not have gives a negative index, and the current level
        // stays.
        if (level >= 0) renderer->SetQualityLevel(level, true);
    }
    SetRenderingResolution();
}

}  // namespace Tessary::Device
