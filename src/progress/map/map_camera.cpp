#include "progress/map/map_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace {

// Screen distances are measured on a 1280-pixel-high screen, so a fling feels the same in any window.
constexpr float kReferenceHeight = 1280.0f;
constexpr float kDecayPerSecond = 10.0f;
// Reference pixels of glide speed per world unit moved in one frame.
constexpr float kGlideDivisor = 30.0f;

}  // namespace

eng::Camera* MapCamera::Cam() const {
    return object().Get<eng::Camera>();
}

eng::Vec2 MapCamera::HalfView() const {
    const eng::Camera* cam = Cam();
    const eng::Input* input = engine().Get<eng::Input>();
    if (!cam || !input) return {};
    const eng::Vec2 screen{static_cast<float>(input->ScreenWidth()),
                           static_cast<float>(input->ScreenHeight())};
    // The view's own shape: a letterboxed window shows a 9:16 world whatever the screen's shape.
    const eng::Rect world = cam->ViewFor(screen).WorldBounds();
    return {world.w * 0.5f, cam->orthographicSize};
}

eng::Vec2 MapCamera::Clamp(eng::Vec2 p) const {
    const eng::Vec2 half = HalfView();
    // The lower bound first, then the upper: a map smaller than the view sits at its upper edge.
    p.x = std::max(p.x, Bounds.min.x + half.x);
    p.x = std::min(p.x, Bounds.max.x - half.x);
    p.y = std::max(p.y, Bounds.min.y + half.y);
    p.y = std::min(p.y, Bounds.max.y - half.y);
    return p;
}

void MapCamera::SetPosition(eng::Vec2 position) {
    object().SetPosition(Clamp(position));
}

void MapCamera::Update() {
    const eng::Input* input = engine().Get<eng::Input>();
    eng::Camera* cam = Cam();
    if (!input || !cam) return;
    const eng::Vec2 screen{static_cast<float>(input->ScreenWidth()),
                           static_cast<float>(input->ScreenHeight())};
    const float toReference = screen.y > 0 ? kReferenceHeight / screen.y : 1.0f;
    const auto& touches = input->Touches();
    if (touches.size() == 1) {
        const eng::Touch& t = touches.front();
        if (t.phase == eng::TouchPhase::Began) {
            velocity = {};
            previous_ = t.position;
            dragged_ = 0;
            // A press that starts on a widget never drags the map.
            touching_ = !input->PointerOverWidget();
        } else if (t.phase == eng::TouchPhase::Moved && touching_ && !input->PointerOverWidget()) {
            const eng::Vec2 before = cam->ScreenToWorld(previous_, screen);
            const eng::Vec2 now = cam->ScreenToWorld(t.position, screen);
            object().SetPosition(object().Position() + (before - now));
            velocity = (previous_ - t.position) * toReference;
            // Screen y runs down and world y up: the glide follows the world.
            velocity.y = -velocity.y;
            dragged_ += (t.position - previous_).Length() * toReference;
            previous_ = t.position;
        }
        return;
    }
    touching_ = false;
    const float keep =
        std::max(0.0f, 1.0f - static_cast<float>(engine().clock().DeltaTime()) * kDecayPerSecond);
    velocity = velocity * keep;
    if (std::fabs(velocity.x) < 1e-3f && std::fabs(velocity.y) < 1e-3f) velocity = {};
    object().SetPosition(object().Position() + velocity / kGlideDivisor);
}

void MapCamera::LateUpdate() {
    object().SetPosition(Clamp(object().Position()));
}
