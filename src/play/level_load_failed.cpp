/*
 * Turns the board builder's failure report into a visible panel, whose button then hands over to
 * level_exit; both listeners are held only while the component is enabled.
 */
#include "play/level_load_failed.h"

#include "board/creator_ball.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "play/level_exit.h"

void LevelLoadFailed::OnEnable() {
    creatorBall::OnLevelNotLoaded.Add(this, &LevelLoadFailed::Show);
    if (eng::Button* button = leave.Get()) button->onClick.Add(this, &LevelLoadFailed::Leave);
}

void LevelLoadFailed::OnDisable() {
    creatorBall::OnLevelNotLoaded.Remove(this, &LevelLoadFailed::Show);
    if (eng::Button* button = leave.Get()) button->onClick.Remove(this, &LevelLoadFailed::Leave);
}

std::string LevelLoadFailed::TitleText(int level) {
    return "Level " + std::to_string(level);
}

void LevelLoadFailed::Show(int level) {
    if (eng::Text* t = title.Get()) t->text = TitleText(level);
    if (eng::Text* t = message.Get()) t->text = kMessage;
    if (eng::Object* p = panel.Get()) p->SetActive(true);
}

// A missing panel counts as not shown, so Leave does nothing without one.
bool LevelLoadFailed::Showing() const {
    const eng::Object* p = panel.Get();
    return p && p->ActiveSelf();
}

void LevelLoadFailed::Leave() {
    if (!Showing() || leaving_) return;
    // Set before the scene change, so a second click cannot advance the stored level twice, for
    // example from 5 to 7.
    leaving_ = true;
    level_exit::LeaveUnplayableLevel(engine());
}
