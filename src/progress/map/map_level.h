#pragma once
// MapLevel: one level point on the map. It shows its picture (its star state, or the lock), grows a
// little while the pointer is over it and shrinks while pressed, and a release over it (no widget under
// the pointer, no drag of the map in between) selects its level through LevelsMap::OnLevelSelected.
// While it is on screen it holds a number label from MapPointsLabels; off screen the label goes back.

#include <string>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Object;
class SpriteRenderer;
}  // namespace eng

class MapPointLabel;

class MapLevel : public eng::Component {
public:
    // ---- scene data ----
    int Number = 0;
    float OverScale = 1.05f;
    float ClickScale = 0.95f;
    // Half the size of the area a tap hits, world units.
    float tapRadius = 0.65f;
    eng::Ref<eng::Object> Lock;
    eng::Ref<eng::Object> PathPivot;
    eng::Ref<eng::Object> LevelScene;
    std::string SceneName;
    eng::Ref<eng::SpriteRenderer> mSpriteRenderer;
    // Label placement: on completed or locked points, and on the open point not yet completed.
    eng::Vec2 numberLabelPosition{0.005f, -0.101f};
    eng::Vec2 numberLabelPositionCurrent{0.005f, 0.166f};
    eng::Vec2 numberLabelScale{0.015017f, 0.015017f};

    // ---- refreshed by the map ----
    bool IsLocked = false;
    int StarsCount = 0;
    // The picture shown now (an entry of the map's point pictures).
    std::string picture;

    // Stores the star count and the lock state and redraws the point; false (nothing drawn) when the
    // map's pictures do not cover `starsCount`.
    bool UpdateState(int starsCount, bool isLocked);
    // Whether the point holds a number label (it is on screen).
    bool HasLabel() const { return static_cast<bool>(mLabel); }
    MapPointLabel* Label() const { return mLabel.Get(); }
    // Whether the world point `p` is on the point's tap area.
    bool Hits(eng::Vec2 p) const;
    eng::Vec2 OriginalScale() const { return _originalScale; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void UpdateVisibility(const eng::Rect& view);
    void PlaceLabel();
    void ReleaseLabel();
    eng::Vec2 _originalScale{1, 1};
    eng::Ref<MapPointLabel> mLabel;
    bool pressed_ = false;
};
