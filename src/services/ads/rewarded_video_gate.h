#pragma once
// RewardedVideoGate: sits on a button that offers a rewarded video. While no rewarded video is ready the
// button is greyed and takes no press (through a CanvasGroup on its object, added when the scene gave
// none); it is checked every frame the button shows, so the button comes alive as soon as the ad network
// has a video. What the button's own rules switch (its interactable flag, the component) is left alone.
// Main thread only.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class CanvasGroup;
}

class RewardedVideoGate : public eng::Component {
public:
    void OnEnable() override;
    void Update() override;

private:
    void Refresh();
    eng::Ref<eng::CanvasGroup> group_;
};
