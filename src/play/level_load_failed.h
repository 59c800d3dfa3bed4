#pragma once
// LevelLoadFailed: the game scene's message for a level that could not be loaded. When the board builder
// reports the failure (creatorBall::OnLevelNotLoaded) it shows a small panel over the dimmed scene with
// the level number, "This level could not be loaded" and one button that leaves the level
// (level_exit::LeaveUnplayableLevel). It sits on an object that stays active; the panel is a separate
// object, hidden until shown.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Button;
class Object;
class Text;
}  // namespace eng

class LevelLoadFailed : public eng::Component {
public:
    static constexpr const char* kMessage = "This level could not be loaded";
    static constexpr const char* kButtonText = "Continue";

    // Scene objects: the panel (hidden until shown), its title and message labels and its button.
    eng::Ref<eng::Object> panel;
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> message;
    eng::Ref<eng::Button> leave;

    // Shows the panel for `level`.
    void Show(int level);
    // True while the panel is shown.
    bool Showing() const;
    // The button's action: leaves the level, once; nothing while the panel is not shown.
    void Leave();

    // The panel's title for `level`.
    static std::string TitleText(int level);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool leaving_ = false;
};
