/*
 * Shows the tip of a level that has one and gives play back when there is none. PreTutorial comes
 * first: its clip event or a direct call reaches Stop, which sets the Tutorial status and, except
 * on level 1, asks the MenuManager for the tip. Tutorial then looks up the current session's level
 * with TipFor and fills its label and picture, or sets Playing and hides itself.
 */
#include "progress/menus/tutorial.h"

#include "board/board_session.h"
#include "core/session_status.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/menus/menu_manager.h"
#include "sound/sound_base.h"

// TipFor returns positions in this table, so moving or inserting a tip here needs the same change
// there.
const std::array<TutorialTip, Tutorial::kTips> Tutorial::kDefaultTips = {{
    {"Drag to aim and let go to shoot.\nJoin 3 or more bubbles of one\ncolour to burst them!", "tip_match"},
    {"Pets stick to their own colour.\nBurst the bubbles around a pet,\nor drop it, to set it free!",
     "tip_pet"},
    {"Aim at a side wall to bounce\nyour bubble into hard spots!", "tip_bounce"},
    {"Burst red bubbles to fill the\nfire lamp. Tap it when it glows:\nyour next bubble blasts around!",
     "power_fire"},
    {"Grey stones never burst.\nBurst the bubbles they hang on\nand they fall away!", "ball_unbreakable"},
    {"Blue bubbles fill the water lamp.\nIts bubble washes a whole\nrow of the field away!", "power_water"},
    {"Green bubbles fill the vine lamp.\nIts bubble grows leaves up the\ncolumn and bursts them!",
     "power_grow"},
    {"Yellow bubbles fill the triple\nlamp. Its bubble flies as three\nbubbles at once!", "power_triple"},
    {"Extra Bubble: a third bubble\nwaits in the launcher, so you\ncan swap to the colour you need!",
     "boost_extra"},
    {"Colour Ball: your next bubble\nmatches any colour it touches!", "boost_colorball"},
    {"Long Aim: the aim line shows\nthe whole bounce, so every\nshot lands where you want!", "boost_aim"},
    {"Shells open when a bubble lands\nnext to them, and show what\nhides inside!", "shell_blue"},
    {"Power-up bubbles in the field go\noff when they burst or when\nyour bubble lands beside them!",
     "tip_powers"},
}};

std::optional<size_t> Tutorial::TipFor(int level) {
    if (level >= 1 && level <= 8) return static_cast<size_t>(level - 1);
    switch (level) {
        case 11:
            return 8;
        case 15:
            return 9;
        case 17:
            return 10;
        case 26:
            return 11;
        case 41:
            return 12;
        default:
            return std::nullopt;
    }
}

void Tutorial::OnEnable() {
    const BoardSession* session = BoardSession::Current();
    // Without a session the level counts as 0, which has no tip, so the branch below resumes play.
    const std::optional<size_t> tip = TipFor(session ? session->currentLevel : 0);
    if (!tip) {
        session_status::Set(GameState::Playing);
        object().SetActive(false);
        return;
    }
    if (eng::Text* t = label.Get()) t->text = tips[*tip].text;
    if (eng::Image* p = picture.Get()) p->art = tips[*tip].picture;
}

void PreTutorial::OnEnable() {
    sounds::PlayFrom(&SoundBase::swish, 0);
}

void PreTutorial::OnAnimationEvent(const std::string& name) {
    if (name == kStopEvent) Stop();
}

void PreTutorial::Stop() {
    // Stop can be reached twice, from the clip event and from a direct call; once the object is
    // hidden the second call neither repeats the swish nor sets the status again.
    if (!object().ActiveSelf()) return;
    sounds::PlayFrom(&SoundBase::swish, 1);
    // Set before the tip is opened: a Tutorial without a tip sets Playing when enabled, and
    // setting Tutorial afterwards could overwrite that.
    session_status::Set(GameState::Tutorial);
    const BoardSession* session = BoardSession::Current();
    if (!session || session->currentLevel != 1)
        if (MenuManager* menus = MenuManager::Instance.Get()) menus->ShowTutorial();
    object().SetActive(false);
}
