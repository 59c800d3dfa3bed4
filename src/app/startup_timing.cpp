#include "app/startup_timing.h"

#include <fmt/format.h>

namespace pomelia {

namespace {
constexpr std::string_view kStartupScene = "startup";
}

std::optional<std::string> StartupTiming::WindowShown(double now) {
    if (windowLogged_) return std::nullopt;
    windowLogged_ = true;
    return fmt::format("Start-up: window shown {:.0f} ms after main", (now - mainAt_) * 1000.0);
}

std::optional<std::string> StartupTiming::FrameEnded(double startedAt, double now,
                                                     std::string_view activeScene, bool drawn) {
    if (firstFrameMs_) return std::nullopt;
    const bool wholeFrame = activeScene == lastScene_;
    lastScene_ = activeScene;
    if (activeScene == kStartupScene) {
        if (!splashStartedAt_) splashStartedAt_ = startedAt;
        return std::nullopt;
    }
    // Another scene before the splash (a tool loading its own), the frame the scene arrived in, or a
    // frame not shown: nothing to time.
    if (!splashStartedAt_ || activeScene.empty() || !wholeFrame || !drawn) return std::nullopt;
    firstFrameMs_ = (now - (*splashStartedAt_ + splashSeconds_)) * 1000.0;
    return fmt::format("Start-up: first frame of \"{}\" shown {:.0f} ms after the splash's {:.1f} s",
                       activeScene, *firstFrameMs_, splashSeconds_);
}

}  // namespace pomelia
