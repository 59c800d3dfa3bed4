#pragma once
// The achievement window's parts. AchievementView slides the window in from where it rests and back;
// AchievementButton is a category tab whose highlight and list show and hide together;
// AchievementRunButton is the map's achievements button. Main thread only.

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Object;
}

class AchievementView : public eng::Component {
public:
    static constexpr float kShowTime = 1.0f;
    static constexpr float kHideTime = 0.5f;

    // Moves to the local origin in kShowTime, or back to the resting position in kHideTime.
    void Show();
    void Hide();
    void Switch();
    bool Shown() const { return shown_; }

    // Remembers the resting position the first time it is enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Vec2 rest_{};
    bool restKnown_ = false;
    bool shown_ = false;
};

class AchievementButton : public eng::Component {
public:
    // The tab's highlight and the category's list.
    eng::Ref<eng::Object> highlight;
    eng::Ref<eng::Object> achievementList;

    // Toggles the highlight and the list together.
    void OnClick();
    bool On() const;
};

class AchievementRunButton : public eng::Component {
public:
    // Opens the achievement window (loading its scene when needed).
    void OnClick();
};
