#pragma once
// MobileQualitySettings: at start, picks the rendering quality level from the device's memory ("HighAndroid"
// above minAndroidMemorySize MB, "LowAndroid" otherwise) among the levels the renderer is configured with,
// and, when setResolution is on, asks for a lower rendering resolution by the screen size and memory.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/quality_settings.h"

namespace Tessary::Device {

inline constexpr char kLowAndroid[] = "LowAndroid";
inline constexpr char kHighAndroid[] = "HighAndroid";
inline constexpr char kLowIos[] = "LowIos";
inline constexpr char kHighIos[] = "HighIos";

// The game's quality levels: the high ones at full quality, the low ones with half the particles and
// art rasterised at half its drawn size. High first, so full quality holds until a level is chosen.
std::vector<eng::QualityLevel> GameQualityLevels();

struct ScreenSize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenSize&) const = default;
};

// The 16:9 rule: the rendering size for a screen of `screen` and `memoryMb` of memory; nullopt leaves
// the resolution as it is.
std::optional<ScreenSize> Resolution16x9(ScreenSize screen, int64_t memoryMb, int minMemoryMb);
// The 4:3 rule: the size to request (the screen's own size for anything but 2048 × 1536).
ScreenSize Resolution4x3(ScreenSize screen, int64_t memoryMb, int minMemoryMb);

class MobileQualitySettings : public eng::Component {
public:
    int minAndroidMemorySize = 1536;  // MB; more than this counts as high-end
    bool setResolution = false;       // whether the rendering resolution is changed at all
    // The device memory in MB the choice is made with; negative reads the system's total memory.
    int64_t memoryMb = -1;

    std::string lowAndroid = kLowAndroid;
    std::string highAndroid = kHighAndroid;
    std::string lowIos = kLowIos;
    std::string highIos = kHighIos;

    bool GetIsHighDefinition() const;
    const std::string& GetQualityLevel(bool isHd) const { return isHd ? highAndroid : lowAndroid; }
    void SetRenderingResolution();
    void SetRenderingResolution_16_9();
    void SetRenderingResolution_4_3();

    // The last rendering size asked for, if any.
    const std::optional<ScreenSize>& RequestedResolution() const { return requested_; }

    void Start() override;

private:
    int64_t MemoryMb() const;
    ScreenSize CurrentScreen() const;
    void Request(ScreenSize size);

    std::optional<ScreenSize> requested_;
};

}  // namespace Tessary::Device
