#pragma once
// The more-games panel: four of the makers' other games offered by fixed store links, apart from the
// catalogue. MoreGames holds the links and the chosen game; MoreGamesButton opens the panel (and removes
// itself from a scene that has none); MoreGamesWindow is a single-game offer. Links open through the
// platform's link opener; the iOS links are kept but never opened here. Main thread.

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Object;
}

namespace CrossPromotion {

class MoreGames : public eng::Component {
public:
    // Android store deep links of the four games, by GameID 1–4, and their iOS store pages.
    std::array<std::string, 4> androidLinks{
        "market://details?id=com.pomelia.gardenmatch", "market://details?id=com.pomelia.petrescue",
        "market://details?id=com.pomelia.fruitpop", "market://details?id=com.pomelia.jellyjump"};
    std::array<std::string, 4> iosLinks{
        "https://apps.apple.com/app/id1460000001", "https://apps.apple.com/app/id1460000002",
        "https://apps.apple.com/app/id1460000003", "https://apps.apple.com/app/id1460000004"};
    // The game chosen on the panel, 1–4 (0: none yet).
    int GameID = 0;
    // The confirmation panel shown when a game is chosen.
    eng::Ref<eng::Object> DownloadPanel;

    void FirstGame() { Choose(1); }
    void SecondGame() { Choose(2); }
    void ThirdGame() { Choose(3); }
    void FourthGame() { Choose(4); }
    // Opens the Android link of the chosen game; nothing when none is chosen.
    void AcceptButton();

private:
    void Choose(int id);
};

class MoreGamesButton : public eng::Component {
public:
    static constexpr const char* kCanvas = "CanvasMenu";
    static constexpr const char* kPanel = "MoreGamesPanel";

    // Finds the panel "MoreGamesPanel" under "CanvasMenu"; without one the button's object is removed.
    void Start() override;
    // Shows the panel.
    void OnMoreGamesButton();

private:
    eng::Ref<eng::Object> panel_;
};

class MoreGamesWindow : public eng::Component {
public:
    // The one other game this window offers.
    std::string downloadUrl = "market://details?id=com.pomelia.gardenmatch";

    void OnDownloadClick();
    void OnFinished() {}
    void PlaySoundButton() {}
};

}  // namespace CrossPromotion
