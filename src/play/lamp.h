#pragma once
// Lamp: one power-up lamp beside the launcher. It fills by 1/15 for every burst bubble of its colour
// while the session is Playing or BlockedGame; once full it lights up, and a tap gives its power-up to
// the bubble in the launch slot and empties it. A lamp whose power-up the level does not offer hides
// itself. Main thread only.

#include "core/item_enums.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Animator;
class Image;
class Object;
}  // namespace eng

class Ball;

class Lamp : public eng::Component {
public:
    // One burst bubble of the lamp's colour adds this much; fifteen fill it.
    static constexpr float kFillStep = 0.0666667f;
    // The gauge's picture goes back to its resting place this long after a tap.
    static constexpr float kGaugeReturn = 1.5f;

    // The gauge picture (its fill amount shows the gauge), optional.
    eng::Ref<eng::Image> fillRect;
    // The colour of bubble that fills this lamp; 0 is not set.
    ItemColor colorLamp = static_cast<ItemColor>(0);
    // Shown while the lamp is full.
    eng::Ref<eng::Object> light;
    // The power-up this lamp gives.
    Powerups powerup = Powerups::NONE;
    // Fires the trigger "Play" when the lamp fills and, now and then, while it is full (optional).
    eng::Ref<eng::Animator> anim;
    // The lightning shown when the lamp is used (a LightContainerLamp), optional.
    eng::Ref<eng::Object> lightningEffect;
    // The launch bubble and the lamp's colour at the moment of the tap.
    eng::Ref<Ball> ball;
    ItemColor clickedLampColor = static_cast<ItemColor>(0);

    // How full the lamp is, 0 to 1.
    float Gauge() const { return gauge_; }
    // Sets the gauge, clamped to 0..1, and the gauge picture's fill.
    void SetGauge(float value);

    // Listener of the bubble-destroyed notification: one step fuller for a bubble of colorLamp while
    // Playing or BlockedGame and not yet full; on filling up plays "powerup_fill", fires "Play" and
    // shows `light`.
    void Fill(ItemColor color);
    // Bound to the lamp: with a bubble in the launch slot that carries no power-up and is no rainbow
    // bubble, a full gauge and the session Playing, uses the lamp; otherwise nothing happens.
    void OnClick();
    // Gives the power-up to the bubble taken at the tap, when it still exists and the gauge is still
    // full; the gauge empties.
    void ApplyPower();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    eng::Routine GaugeReturn();
    void FireTrigger();
    float gauge_ = 0;
    eng::Vec2 gaugeRest_{};
    bool gaugeRestKnown_ = false;
};
