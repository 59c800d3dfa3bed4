#pragma once
// A component on an animator's object that wants the animator's clip events derives from this too:
//
//   class MenuComplete : public Component, public AnimationEventReceiver {
//       void OnAnimationEvent(const std::string& name) override { if (name == "opening animation ended") ...
//       }
//   };

#include <string>

namespace eng {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // Called by an Animator on the same object for every clip event it passes, in clip order, during the
    // animator's Update. The receiver may change the animator's state or destroy objects.
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

}  // namespace eng
