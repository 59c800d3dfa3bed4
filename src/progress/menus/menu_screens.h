#pragma once
// The components of the menus around play: the pre-play menu's stars, the pause menu, the pre-win
// banner and the win screen with its star and score count-up. Main thread only.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace eng {
class Object;
class Text;
}  // namespace eng

// The pre-play menu of the level chosen on the map ("OpenLevel"): its star pictures show the stored
// stars of that level when shown and again when its opening ends (0 stars hide all three; a star
// beyond the stored count keeps its state). Closing it returns the status from PlayMenu to Map.
class MenuPlay : public eng::Component {
public:
    eng::Ref<eng::Object> stars[3];
    eng::Ref<eng::Text> levelLabel;

    // Shows the stored stars of the chosen level and its number.
    void ShowStars();
    void OnEnable() override;
    void OnDisable() override;
};

// The pause menu: closing it while paused resumes the session (WaitAfterClose).
class MenuPause : public eng::Component {
public:
    void OnDisable() override;
};

// The banner of a won level before the win screen: at the end of its animation (Stop) the status
// becomes WinMenu, unless it already is.
class PreWinBanner : public eng::Component {
public:
    void Stop();
};

// The win screen: the session's stars pop in one by one (0.5 s apart, with "hit") while the score counts
// up in steps of 500 a frame and ends on the exact score; the fireworks show meanwhile.
class MenuComplete : public eng::Component {
public:
    static constexpr int kScoreStep = 500;
    static constexpr float kStarGap = 0.5f;

    eng::Ref<eng::Object> stars[3];
    eng::Ref<eng::Text> score;
    eng::Ref<eng::Object> fireworks;

    // The score line's text for `value`.
    static std::string ScoreText(int value);
    // Starts both count-ups (the menu controller calls it when the opening ends).
    void OnFinished();
    void OnEnable() override;

private:
    eng::Routine StarsRoutine();
    eng::Routine ScoreRoutine();
};
