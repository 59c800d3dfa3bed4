#pragma once
// LightContainerLamp: the lightning of a power-up lamp. While shown it stands at its lamp (the widget
// `source`, when set) and turns every frame so that its up axis points at the launch slot "boxCatapult";
// it plays its particle effect when shown and hides itself once that effect has stopped.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Object;
class ParticleBurst;
class RectTransform;
}  // namespace eng

class LightContainerLamp : public eng::Component {
public:
    // The first particle effect among its children (found when it starts, or when first shown).
    eng::Ref<eng::ParticleBurst> ps;
    // The launch slot (found when it starts).
    eng::Ref<eng::Object> catapult;
    // The lamp widget the lightning starts from, optional.
    eng::Ref<eng::RectTransform> source;

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void Find();
    void Aim();
    bool played_ = false;
};
