#pragma once
// The pointing-finger hints on the map's bonus buttons. ButtonOnBonusPress hides its finger when enabled
// and shows it again at once for a player the store knows nothing of under Key(), else after
// enableDelay seconds; disabling it cancels a pending show. BonusFinger names the key by the bonus: the
// wheel's or the chest's stored expiry. Main thread only.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "rewards/bonus/reward_popup_controller.h"

namespace eng {
class Object;
class Text;
}  // namespace eng

class ButtonOnBonusPress : public eng::Component {
public:
    eng::Ref<eng::Object> fingerImage;
    eng::Ref<eng::Text> tipText;
    // The finger's animated object (its Animator plays from being shown); may be the finger itself.
    eng::Ref<eng::Object> animation;
    BonusType bonusType = BonusType::wheel;
    std::string key;
    float enableDelay = 6.0f;

    // The store key whose presence delays the finger.
    virtual std::string Key() const { return key; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowFinger();
};

class BonusFinger : public ButtonOnBonusPress {
public:
    // wheel → "wheelExpirationTime", treasure → "expirationTime", anything else → "".
    std::string Key() const override;
};
