#pragma once
// The window app's start-up figures, written to the log once each (bench/window.sh reads them):
//   "Start-up: window shown N ms after main"       — the window exists (it is mapped as it is made);
//   "Start-up: first frame of \"map\" shown N ms after the splash's 3.2 s" — the first frame of the scene
//   the splash hands over to ("map" or "game") has been drawn and presented; input reaches that scene
//   from the next frame on. Only a frame the scene was active for from its start counts: the frame in
//   which the splash loads the next scene ends with that scene active but has not drawn it yet. The splash's
//   time runs from the start of the first frame of "startup" (the frame in which the splash starts counting
//   its seconds).
// Times are seconds on one steady clock, passed in by the caller so the logic is testable.

#include <optional>
#include <string>
#include <string_view>

namespace pomelia {

class StartupTiming {
public:
    StartupTiming(double mainAt, double splashSeconds) : mainAt_(mainAt), splashSeconds_(splashSeconds) {}

    // The window was made at `now`; returns the log line the first time.
    std::optional<std::string> WindowShown(double now);
    // A frame that started at `startedAt` ended at `now` with `activeScene` active; `drawn` when it was
    // presented. Returns the log line of the first presented frame of the scene after the splash, once.
    std::optional<std::string> FrameEnded(double startedAt, double now, std::string_view activeScene,
                                          bool drawn);
    // Milliseconds from the end of the splash's time to that frame (negative: the frame came early);
    // empty until then.
    std::optional<double> FirstFrameAfterSplashMs() const { return firstFrameMs_; }

private:
    double mainAt_;
    double splashSeconds_;
    bool windowLogged_ = false;
    std::optional<double> splashStartedAt_;
    std::optional<double> firstFrameMs_;
    std::string lastScene_;  // the scene active at the end of the last frame
};

}  // namespace pomelia
