#pragma once
// The tutorial tips of the levels that bring something new, and the short "Tip" flourish before one.
// Tutorial picks the tip of the level being played when it is shown: levels 1–8 have tips 0–7, levels
// 11, 15, 17, 26 and 41 tips 8–12; any other level resumes play (Playing) and hides the menu.

#include <array>
#include <optional>
#include <string>

#include "engine/anim/animation_event_receiver.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

struct TutorialTip {
    const char* text;
    const char* picture;
};

class Tutorial : public eng::Component {
public:
    static constexpr size_t kTips = 13;
    // The packaged tips, in tip order.
    static const std::array<TutorialTip, kTips> kDefaultTips;

    // The widgets of the tip, and the tips (text and picture) they show.
    eng::Ref<eng::Text> label;
    eng::Ref<eng::Image> picture;
    std::array<TutorialTip, kTips> tips = kDefaultTips;

    // The tip index of `level`, or nothing when the level has no tip.
    static std::optional<size_t> TipFor(int level);
    void OnEnable() override;
};

// PreTutorial: plays the opening swish when shown and, at the end of its animation (Stop, or
// kStopEvent from its clip), the closing swish; then the status becomes Tutorial and it hides. On a
// level other than 1 it also opens the tip (the session opens it itself on level 1).
class PreTutorial : public eng::Component, public eng::AnimationEventReceiver {
public:
    static constexpr const char* kStopEvent = "pre-tutorial ended";
    void Stop();
    void OnEnable() override;
    void OnAnimationEvent(const std::string& name) override;
};
