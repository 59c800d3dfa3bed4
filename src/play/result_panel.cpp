/*
 * Serves the session's menu calls by switching scene objects on and filling in their texts. Wins
 * and losses share one path that differs in title and stars. Each scene reference is tested before
 * use, so an unset one skips its own part and the rest still shows.
 */
#include "play/result_panel.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "play/mainscript.h"
#include "play/pre_play_banner.h"

namespace {
constexpr const char* kGameScene = "game";
}

void ResultPanel::OnEnable() {
    if (eng::Button* button = playAgain.Get()) button->onClick.Add(this, &ResultPanel::PlayAgain);
}

// Pairs with OnEnable, so disabling and enabling the panel again does not leave the button with
// two listeners.
void ResultPanel::OnDisable() {
    if (eng::Button* button = playAgain.Get()) button->onClick.Remove(this, &ResultPanel::PlayAgain);
}

void ResultPanel::ShowPrePlayBanner() {
    if (PrePlayBanner* b = banner.Get()) b->Show();
}

void ResultPanel::ShowLevelCleared(bool on) {
    if (eng::Object* o = levelCleared.Get()) o->SetActive(on);
}

std::string ResultPanel::ScoreText(int score) {
    return "Score " + std::to_string(score);
}

void ResultPanel::ShowResult(bool won) {
    won_ = won;
    const mainscript* session = mainscript::Instance.Get();
    // A loss, or a missing session, shows no stars whatever was collected.
    const int earned = won && session ? session->stars : 0;
    if (eng::Text* t = title.Get()) t->text = won ? kWinTitle : kLoseTitle;
    if (eng::Text* t = scoreLabel.Get()) t->text = ScoreText(mainscript::Score());
    for (int i = 0; i < 3; ++i)
        if (eng::Object* star = stars[i].Get()) star->SetActive(i < earned);
    // Activated last, once the title, score and stars are filled in.
    if (eng::Object* p = panel.Get()) p->SetActive(true);
}

bool ResultPanel::Showing() const {
    const eng::Object* p = panel.Get();
    return p && p->ActiveSelf();
}

void ResultPanel::PlayAgain() {
    engine().LoadScene(kGameScene);
}
