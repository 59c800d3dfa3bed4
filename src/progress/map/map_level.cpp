/*
 * Draws one map point and turns a press on it into a level selection. LevelsMap hands stars and
 * lock state to UpdateState, which chooses the picture. Each frame Update first borrows or gives
 * back a number label according to whether the point is in view, then follows the pointer: a press
 * must begin and end on the point without a drag between. The label comes from the MapPointsLabels
 * pool and is held in mLabel until the point leaves the view or is disabled.
 */
#include "progress/map/map_level.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "progress/map/levels_map.h"
#include "progress/map/map_camera.h"
#include "progress/map/map_points_labels.h"

namespace {

constexpr size_t kLockedPicture = 4;
// Points this far outside the view (world units) already count as on screen, so labels are ready
// before a point scrolls in.
constexpr float kVisibleMargin = 1.0f;
constexpr int kWideNumber = 100;
constexpr float kWideNumberScale = 0.8f;

}  // namespace

void MapLevel::Awake() {
    // Hover and press scales are computed from this value, so they do not build up from frame to
    // frame.
    _originalScale = object().LocalScale();
}

bool MapLevel::UpdateState(int starsCount, bool isLocked) {
    const LevelsMap* map = LevelsMap::_instance.Get();
    eng::SpriteRenderer* sprite = mSpriteRenderer.Get();
    const size_t index = isLocked ? kLockedPicture : static_cast<size_t>(starsCount);
    // Everything is checked before the first member is written, so a false return leaves the point
    // as it was. A locked point needs at least five pictures in the list.
    if (!map || !sprite || starsCount < 0 || index >= map->solidStarsSprites.size()) return false;
    StarsCount = starsCount;
    IsLocked = isLocked;
    picture = map->solidStarsSprites[index];
    sprite->art = picture;
    if (eng::Object* lock = Lock.Get()) lock->SetActive(isLocked);
    // The label's offset depends on picture and IsLocked, so it is placed after both are set.
    if (mLabel) PlaceLabel();
    return true;
}

bool MapLevel::Hits(eng::Vec2 p) const {
    const eng::Vec2 c = object().Position();
    // The radius follows the current scale, so the hover and press scaling set in Update also
    // changes the area that is hit.
    const float r = tapRadius * object().LossyScale().y;
    const float dx = p.x - c.x, dy = p.y - c.y;
    return dx * dx + dy * dy <= r * r;
}

void MapLevel::Update() {
    eng::Camera* cam = eng::Camera::Main(engine());
    const eng::Input* input = engine().Get<eng::Input>();
    if (!cam || !input) return;
    const eng::Vec2 screen{static_cast<float>(input->ScreenWidth()),
                           static_cast<float>(input->ScreenHeight())};
    UpdateVisibility(cam->ViewFor(screen).WorldBounds());

    const LevelsMap* map = LevelsMap::_instance.Get();
    const MapCamera* mapCamera = map ? map->MapCamera.Get() : nullptr;
    const bool dragged = mapCamera && mapCamera->DraggedThisPress();
    // The widget hit test is the dear part: only a point under the pointer asks it.
    const bool over = Hits(cam->ScreenToWorld(input->PointerPosition(), screen)) &&
                      (!map || map->IsClickEnabled) && LevelsMap::GetIsClickEnabled();

    if (input->PointerDown() && over) pressed_ = true;
    // A drag ends the press for good: moving back onto the point does not restore it, only a new
    // pointer down does.
    if (dragged) pressed_ = false;
    if (input->PointerUp()) {
        const bool select = pressed_ && over;
        // The press and the scale are put back before the event, so listeners find the point at
        // rest.
        pressed_ = false;
        object().SetLocalScale(_originalScale);
        if (select) LevelsMap::OnLevelSelected(Number);
        return;
    }
    if (over && pressed_ && input->PointerHeld())
        object().SetLocalScale(_originalScale * ClickScale);
    else if (over && !input->PointerHeld())
        object().SetLocalScale(_originalScale * OverScale);
    else
        object().SetLocalScale(_originalScale);
}

void MapLevel::UpdateVisibility(const eng::Rect& view) {
    const eng::Vec2 p = object().Position();
    // A view from x = 0 to 10 counts points from x = -1 to 11 as visible.
    const bool visible = p.x >= view.x - kVisibleMargin && p.x <= view.x + view.w + kVisibleMargin &&
                         p.y >= view.y - kVisibleMargin && p.y <= view.y + view.h + kVisibleMargin;
    if (visible && !mLabel) {
        MapPointsLabels* pool = MapPointsLabels::Instance.Get();
        MapPointLabel* label = pool ? pool->Take() : nullptr;
        // With no pool or no label to take, mLabel stays empty and the next frame tries again.
        if (!label) return;
        mLabel = label;
        label->object().SetParent(&object(), false);
        label->object().SetActive(true);
        PlaceLabel();
    } else if (!visible && mLabel) {
        ReleaseLabel();
    }
}

void MapLevel::PlaceLabel() {
    MapPointLabel* label = mLabel.Get();
    if (!label) return;
    const LevelsMap* map = LevelsMap::_instance.Get();
    // An open point that shows the zero-star picture counts as current and gets its own label
    // offset.
    const bool current =
        map && !map->solidStarsSprites.empty() && !IsLocked && picture == map->solidStarsSprites.front();
    label->object().SetLocalPosition(current ? numberLabelPositionCurrent : numberLabelPosition);
    // Three digits and more are narrowed to stay on the disc.
    label->object().SetLocalScale(Number >= kWideNumber ? numberLabelScale * kWideNumberScale
                                                        : numberLabelScale);
    label->SetLabel(std::to_string(Number));
}

void MapLevel::ReleaseLabel() {
    MapPointLabel* label = mLabel.Get();
    // Cleared before the early return, so the point lets go of the label on every path.
    mLabel.Reset();
    // While the scene is being torn down the label goes with its point.
    if (!label || object().Destroying() || label->object().Destroying()) return;
    // Without a pool to take the label back, its object is destroyed instead.
    if (MapPointsLabels* pool = MapPointsLabels::Instance.Get())
        pool->Return(label);
    else
        engine().Destroy(&label->object());
}

void MapLevel::OnDisable() {
    // Forgetting the press keeps a point disabled in mid-press from selecting its level when
    // enabled again.
    pressed_ = false;
    object().SetLocalScale(_originalScale);
    ReleaseLabel();
}
