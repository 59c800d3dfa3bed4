#pragma once
// LIFESAddCounter: the lives refill countdown and its label. While it exists it charges the time spent
// away since the last exit (the resume check), counts the refill interval down on game time, adds one
// life each time the countdown reaches one second, and shows the time left ("mm:ss", or "hh:mm:ss" when
// the configured interval has an hours part) or "   Full". It needs an InitScript in the scene: without
// one it logs an error and stays idle.

#include <string>

#include "engine/core/component.h"
#include "progress/label_text.h"

class LIFESAddCounter : public eng::Component {
public:
    // Where the text goes (see LabelText).
    LabelText label;

    // The resume check: charges the seconds since InitScript::DateOfExit (taken as now when it is "",
    // the minimum date-time or unreadable — the last logged). When they fit in the time all missing
    // lives need, counts them down with TimeCount and returns true; otherwise refills every life, stops
    // the countdown and returns false. A DateOfExit in the future counts as no time away.
    bool CheckPassedTime();
    // One tick of `seconds`: a stopped countdown restarts at the full interval; the time is taken off;
    // at 1 s or less with lives missing one life is added and the countdown restarts.
    void TimeCount(float seconds);
    // Sets the countdown to the full interval.
    void ResetTimer();

    // The refill interval in seconds (0 until an InitScript has been found).
    float TotalTimeForRestLife() const { return totalTimeForRestLife_; }
    // True once the resume check has run since the label was last shown or the game came back.
    bool Started() const { return startTimer_; }
    // The text last shown.
    const std::string& Shown() const { return label.Shown(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    // Going to the background notes the exit time; coming back asks for a new resume check.
    void OnApplicationPause(bool paused) override;
    // Quitting notes the exit time.
    void OnApplicationQuit() override;

private:
    bool FindInterval();
    std::string NowText() const;

    float totalTimeForRestLife_ = 0;
    bool withHours_ = false;
    bool canRun_ = false;
    bool startTimer_ = false;
};
