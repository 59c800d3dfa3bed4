#pragma once
// Pot: a catcher below the field. When a falling bubble enters its trigger area the pot plays the catch
// sound (the sound bank's bubble_cannon, under its limit rule), takes the bubble's power-up away so it does
// not go off, bursts it with destroyAnyway (which scores it, 10 x its scoreCombo, or 100 x while winning) and
// stops its fall. Anything else entering the pot is ignored. The pot's own collider is a trigger; the scene
// places it on a layer that meets the falling layer.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Object;
class TextRenderer;
}  // namespace eng

class Pot : public eng::Component {
public:
    // Scene data kept with the pot; no rule reads them.
    int score = 0;
    eng::Ref<eng::Object> splash;
    eng::Ref<eng::TextRenderer> label;

    void OnTriggerEnter(const eng::Contact& contact) override;
    void OnCollisionEnter(const eng::Contact& contact) override;

    // Catches `other` when it is a falling bubble (its name contains "ball"); returns whether it did.
    bool Catch(eng::Object* other);
};
