#pragma once
// RaycastView: a kit view that follows the pointer over a set of colliders (its "ray" into the screen is
// the world point under the pointer) and posts, with its notification prefix, "@over" and "@out" as the
// pointer enters and leaves them, "@down" on a press over them, "@hold" every frame the press lasts
// (`hold` counting its real seconds), "@up" on the release and "@click" when released over them. A press
// is the primary pointer or exactly one touch. Main thread.

#include <vector>

#include "engine/core/handle.h"
#include "services/crosspromo/cp_kit.h"

namespace eng {
class Camera;
class Collider;
}  // namespace eng

namespace CrossPromotion {

class RaycastView : public NotificationView {
public:
    bool down = false;  // a press that began over the colliders is going on
    bool over = false;  // the pointer is over one of the colliders
    float hold = 0;     // real seconds the current press has lasted
    std::vector<eng::Ref<eng::Collider>> colliders;
    // The camera the pointer looks through; the main camera when empty.
    eng::Ref<eng::Camera> view;

    void Update() override;

private:
    bool PointerOnColliders() const;
};

}  // namespace CrossPromotion
