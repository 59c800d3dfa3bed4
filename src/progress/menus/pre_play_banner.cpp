/*
 * Presents the level and its goal, then ends on a tap or on the animation's opened event,
 * whichever comes first. Show arms waiting_, and Finish clears it, hands over to the tip or to
 * play, and starts the closing shrink. Finish does nothing unless Show came before it.
 */
#include "progress/menus/pre_play_banner.h"

#include "board/board_session.h"
#include "board/level_data.h"
#include "core/session_status.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "progress/menus/session_menus.h"

void PrePlayBanner::OnEnable() {
    if (eng::Button* button = tapArea.Get()) button->onClick.Add(this, &PrePlayBanner::Finish);
}

void PrePlayBanner::OnDisable() {
    if (eng::Button* button = tapArea.Get()) button->onClick.Remove(this, &PrePlayBanner::Finish);
}

std::string PrePlayBanner::LevelText(int level) {
    return "Level " + std::to_string(level);
}

std::string PrePlayBanner::GoalText(int pets) {
    // No pets means a star goal; 1 gives the singular text, and 3 gives "Free all 3 pets!".
    if (pets <= 0) return "Reach the first star!";
    return pets == 1 ? "Free the pet!" : "Free all " + std::to_string(pets) + " pets!";
}

void PrePlayBanner::Show() {
    const BoardSession* session = BoardSession::Current();
    if (eng::Text* t = levelLabel.Get()) t->text = LevelText(session ? session->currentLevel : 1);
    if (eng::Text* t = goalLabel.Get()) t->text = GoalText(LevelData::GetTotalTargetCount());
    // Close leaves the banner shrunk almost to nothing, so full size is restored before it is
    // shown again.
    object().SetLocalScale(1.0f);
    object().SetActive(true);
    waiting_ = true;
}

void PrePlayBanner::OnAnimationEvent(const std::string& name) {
    if (name == kOpenedEvent) Finish();
}

void PrePlayBanner::Finish() {
    // A tap and the opened event can both arrive; the second is ignored, so the hand-over happens
    // once.
    if (!waiting_) return;
    waiting_ = false;
    SessionMenus* menus = SessionMenus::Find(engine());
    // When a tip is offered, its own flow leads on to play, so the status is set here only without
    // one.
    if (!menus || !menus->OfferTip()) session_status::Set(GameState::WaitAfterClose);
    StartRoutine(Close());
}

eng::Routine PrePlayBanner::Close() {
    // Starts from the current scale, so a tap during the opening shrinks the banner from the size
    // it has reached.
    const eng::Vec2 from = object().LocalScale();
    for (float t = 0; t < kCloseTime; t += engine().clock().DeltaTime()) {
        // Falls in a straight line from 1, and is 0.5 halfway through kCloseTime. The loop ends
        // before it reaches 0, and deactivating the object removes what is left.
        const float k = 1.0f - t / kCloseTime;
        object().SetLocalScale({from.x * k, from.y * k});
        co_await eng::NextFrame();
    }
    object().SetActive(false);
}
