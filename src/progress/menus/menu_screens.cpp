/*
 * Connects the menus around play to the session status, the store and the board's results. The
 * pre-play and pause menus pass the status on when they are disabled, and the pre-win banner does
 * so from Stop. The pre-play and win menus also listen to their AnimationManager's onOpened: the
 * first refreshes its stars then, the second starts two routines that reveal stars and score side
 * by side.
 */
#include "progress/menus/menu_screens.h"

#include "board/board_session.h"
#include "core/session_keys.h"
#include "core/session_status.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "progress/menus/animation_manager.h"
#include "sound/sound_base.h"

namespace {
void SetActive(const eng::Ref<eng::Object>& o, bool on) {
    if (eng::Object* p = o.Get()) p->SetActive(on);
}
}  // namespace

void MenuPlay::OnEnable() {
    ShowStars();
    if (AnimationManager* menu = object().Get<AnimationManager>())
        menu->onOpened.Add(this, &MenuPlay::ShowStars);
}

void MenuPlay::OnDisable() {
    // Undoes the subscription of OnEnable, so that listeners do not pile up as the menu is shown
    // again.
    if (AnimationManager* menu = object().Get<AnimationManager>())
        menu->onOpened.Remove(this, &MenuPlay::ShowStars);
    // The status may have moved on before the menu is disabled, for instance because play is
    // starting; setting Map then would undo that change.
    if (session_status::Get() == GameState::PlayMenu) session_status::Set(GameState::Map);
}

void MenuPlay::ShowStars() {
    const eng::Store& store = engine().store();
    const int level = store.GetInt(session_keys::kOpenLevel, 1);
    const int count = store.GetInt(session_keys::StarsKey(level));
    if (eng::Text* t = levelLabel.Get()) t->text = "Level " + std::to_string(level);
    if (count <= 0) {
        for (const auto& star : stars) SetActive(star, false);
        return;
    }
    // Stops at the three pictures even if the stored count is higher. A count of 2 turns on the
    // first two and does not touch the third.
    for (int i = 0; i < 3 && i < count; ++i) SetActive(stars[i], true);
}

void MenuPause::OnDisable() {
    // The check keeps a status set by something else while the menu was open from being
    // overwritten.
    if (session_status::Get() == GameState::Pause) session_status::Set(GameState::WaitAfterClose);
}

void PreWinBanner::Stop() {
    if (session_status::Get() != GameState::WinMenu) session_status::Set(GameState::WinMenu);
}

std::string MenuComplete::ScoreText(int value) {
    return std::to_string(value);
}

void MenuComplete::OnEnable() {
    // Clears what an earlier showing left behind, so the reveal starts from no stars and a score
    // of 0.
    for (const auto& star : stars) SetActive(star, false);
    if (eng::Text* t = score.Get()) t->text = ScoreText(0);
    if (AnimationManager* menu = object().Get<AnimationManager>())
        menu->onOpened.Add(this, &MenuComplete::OnFinished);
}

void MenuComplete::OnFinished() {
    if (AnimationManager* menu = object().Get<AnimationManager>())
        menu->onOpened.Remove(this, &MenuComplete::OnFinished);
    StartRoutine(StarsRoutine());
    StartRoutine(ScoreRoutine());
}

eng::Routine MenuComplete::StarsRoutine() {
    SetActive(fireworks, true);
    const BoardSession* session = BoardSession::Current();
    // Without a session no star is revealed, though the fireworks still show.
    const int earned = session ? session->stars : 0;
    for (int i = 0; i < earned && i < 3; ++i) {
        SetActive(stars[i], true);
        // The sound follows its star by the gap, so the hit for the first star coincides with the
        // second star's appearance, and the last hit comes after the last star.
        co_await eng::Seconds(kStarGap);
        sounds::Play(&SoundBase::hit);
    }
}

eng::Routine MenuComplete::ScoreRoutine() {
    const int total = BoardSession::Score();
    // A total of 1200 shows 0, 500 and 1000 on successive frames.
    for (int n = 0; n <= total; n += kScoreStep) {
        if (eng::Text* t = score.Get()) t->text = ScoreText(n);
        co_await eng::NextFrame();
    }
    // Writes the exact total, which the steps miss unless it is a multiple of kScoreStep: 1200 in
    // the example.
    if (eng::Text* t = score.Get()) t->text = ScoreText(total);
}
