#pragma once
// ResultPanel: the game scene's plain screens until the full menus exist. It is the scene's
// SessionMenus: it opens the pre-play banner, shows the level-cleared banner during the win sequence,
// and on a win (WinMenu) or a loss (PreFailed, GameOver) shows one panel with the result, the stars
// earned, the score and a "Play again" button that loads the level again.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "play/session_menus.h"

namespace eng {
class Button;
class Object;
class Text;
}  // namespace eng

class PrePlayBanner;

class ResultPanel : public eng::Component, public SessionMenus {
public:
    // The panel's texts for a win and a loss.
    static constexpr const char* kWinTitle = "Level complete!";
    static constexpr const char* kLoseTitle = "Out of moves";
    static constexpr const char* kButtonText = "Play again";

    // Scene objects: the panel (hidden until a result), its title, score text, three earned-star
    // pictures and button; the pre-play banner; the level-cleared banner.
    eng::Ref<eng::Object> panel;
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> scoreLabel;
    eng::Ref<eng::Object> stars[3];
    eng::Ref<eng::Button> playAgain;
    eng::Ref<PrePlayBanner> banner;
    eng::Ref<eng::Object> levelCleared;

    void ShowPrePlayBanner() override;
    void ShowPreFailed() override { ShowResult(false); }
    void ShowFailed() override { ShowResult(false); }
    void ShowWin() override { ShowResult(true); }
    void ShowLevelCleared(bool on) override;

    // Shows the panel for a win or a loss with the session's stars and score.
    void ShowResult(bool won);
    // Loads the scene "game" again (the same stored level).
    void PlayAgain();
    // True while the panel is shown; whether it shows a win.
    bool Showing() const;
    bool ShowsWin() const { return won_; }

    // The score line of the panel.
    static std::string ScoreText(int score);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool won_ = false;
};
