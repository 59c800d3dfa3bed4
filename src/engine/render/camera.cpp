#include "engine/render/camera.h"

#include "engine/core/engine.h"

namespace eng {

Camera* Camera::Main(Engine& engine) {
    Camera* first = nullptr;
    for (Camera* c : engine.FindComponents<Camera>()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (c->object().Tag() == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

View Camera::ViewFor(Vec2 screen) const {
    View v;
    v.center = object().Position();
    v.halfHeight = orthographicSize > 0 ? orthographicSize : 5.0f;
    v.viewport = LetterboxViewport(screen, aspect);
    return v;
}

}  // namespace eng
