/*
 * Keeps one list of enabled cameras shared by all engines, and picks from it the one an engine
 * draws and takes input through. OnEnable and OnDisable maintain the list, so Main must still
 * filter by engine and state.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"

namespace eng {

namespace {

// Every enabled camera of every engine; few, so a plain list.
std::vector<Ref<Camera>>& EnabledCameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

}  // namespace

void Camera::OnEnable() {
    EnabledCameras().emplace_back(this);
}

void Camera::OnDisable() {
    // References that have become null are swept out along with this camera.
    std::erase_if(EnabledCameras(), [this](const Ref<Camera>& r) { return !r || r.Get() == this; });
}

Camera* Camera::Main(Engine& engine) {
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    for (const Ref<Camera>& r : EnabledCameras()) {
        Camera* c = r.Get();
        if (!c || &c->engine() != &engine || !c->IsActiveAndEnabled() || c->object().Destroying()) continue;
        // Creation order decides between several candidates, as a scene search would.
        auto earlier = [](Camera* a, Camera* b) { return !b || a->object().Id() < b->object().Id(); };
        // A tagged camera on object 9 beats an untagged one on object 3; ids only decide within
        // each group.
        if (c->object().Tag() == "MainCamera") {
            if (earlier(c, tagged)) tagged = c;
        } else if (earlier(c, first)) {
            first = c;
        }
    }
    return tagged ? tagged : first;
}

View Camera::ViewFor(Vec2 screen) const {
    View v;
    v.center = object().Position();
    // Zero, negative and NaN sizes fall back to 5.
    v.halfHeight = orthographicSize > 0 ? orthographicSize : 5.0f;
    v.viewport = LetterboxViewport(screen, aspect);
    return v;
}

}  // namespace eng
