#pragma once
// PrePlayBanner: the banner shown before play starts, with the level number and its goal. Showing it
// plays its opening animation (about 1.5 s); when the animation delivers kOpenedEvent, or at once when
// the banner is tapped, the session resumes (WaitAfterClose) and the banner shrinks away; on a level
// with a tip the scene's menus lead on to the tip instead. Each showing does this once.

#include <string>

#include "engine/anim/animation_event_receiver.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class PrePlayBanner : public eng::Component, public eng::AnimationEventReceiver {
public:
    // The clip event that ends the opening animation.
    static constexpr const char* kOpenedEvent = "opening animation ended";
    // Seconds the banner takes to shrink away after it is done.
    static constexpr float kCloseTime = 0.25f;

    // The labels written when shown, and the tap area (a button covering the banner).
    eng::Ref<eng::Text> levelLabel;
    eng::Ref<eng::Text> goalLabel;
    eng::Ref<eng::Button> tapArea;

    // Shows the banner for the current level and starts its opening animation.
    void Show();
    // Resumes the session and closes the banner; nothing after the first call of a showing.
    void Finish();
    // True from Show until Finish.
    bool Waiting() const { return waiting_; }

    // The label texts for `level` with `pets` pets to free.
    static std::string LevelText(int level);
    static std::string GoalText(int pets);

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimationEvent(const std::string& name) override;

private:
    eng::Routine Close();
    bool waiting_ = false;
};
