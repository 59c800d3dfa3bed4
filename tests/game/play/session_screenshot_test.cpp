// The session's screens drawn off-screen: the continue offer and the win screen draw their buttons where the
// pointer hits them. Set POMELIA_SESSION_SHOT_DIR to keep the pictures.

#include <gtest/gtest.h>

#include "game/play/offscreen_game_fixture.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "board/level_data.h"
#include "core/level_editor_base.h"
#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "play/boost_variables.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "progress/menus/animation_manager.h"
#include "progress/menus/menu_manager.h"
#include "scenes/game_app.h"

namespace {

// Brings level 1 to Playing in an engine that really draws, so that each test can push the session
// into an end screen and read the pixels of its button.
class SessionScreenshot : public OffscreenGameTest {
protected:
    void SetUp() override {
        MakeEngine(1, 3);
        ASSERT_TRUE(engine_->LoadScene("game"));
        // The frame limit turns a session that never reaches Playing into a failed assertion below
        // instead of an endless loop.
        for (int i = 0; i < 600 && GameEvent::Status() != GameState::Playing; ++i) Frames(1);
        ASSERT_EQ(GameEvent::Status(), GameState::Playing);
        CloseTip();
    }
    // Hides the three-argument Keep of the base and fixes its directory variable. The call must be
    // qualified, since the plain name would find this one-argument version.
    void Keep(const std::string& name) { OffscreenGameTest::Keep("POMELIA_SESSION_SHOT_DIR", name); }
    // The drawn colour left of the label, halfway down the button of menu `menu` bound to `operation`.
    eng::Rgba ButtonCentre(const char* menu, const char* operation) {
        eng::Object* o = MenuManager::Instance->MenuByName(menu);
        EXPECT_NE(o, nullptr) << menu;
        // ASSERT macros return void and cannot be used in a function with a result, so a missing
        // menu is reported by EXPECT and then left with a default colour.
        if (!o) return {};
        eng::Button* button = o->Get<AnimationManager>()->OperationButton(operation);
        EXPECT_NE(button, nullptr) << menu << "/" << operation;
        if (!button) return {};
        const eng::Rect r = button->object().Get<eng::RectTransform>()->ScreenRect();
        // One tenth in from the left edge keeps the sample off the label. A button at x 100 with
        // width 200 is read at x 120.
        return Pixels().ReadPixel(static_cast<int>(r.x + r.w * 0.1f), static_cast<int>(r.y + r.h * 0.5f));
    }
};

TEST_F(SessionScreenshot, TheContinueOfferDrawsItsGreenButton) {
    Keep("session_play.png");
    // No moves are left while the goal is still open, which is what leads to the continue offer.
    LevelData::LimitAmount(0);
    for (int i = 0; i < 150 && GameEvent::Status() != GameState::PreFailed; ++i) Frames(1);
    ASSERT_EQ(GameEvent::Status(), GameState::PreFailed);
    // Gives the banner time to settle before its picture is kept and its pixel is read.
    Frames(40);
    Keep("session_lost.png");
    const eng::Rgba c = ButtonCentre("PreFailedBanner", "Play");
    // Green must lead by more than 40, so a grey or white pixel, with equal channels, fails.
    EXPECT_GT(c.g, c.r + 40) << "the button art is green";
    EXPECT_GT(c.g, c.b + 40);
}

TEST_F(SessionScreenshot, TheWinScreenDrawsItsButtonAfterTheWinSequence) {
    // Score and targets are set directly, so the goal is met without a shot. The three moves left
    // over give the win sequence something to push out.
    mainscript::Score(LevelData::star2);
    LevelData::AddTargetCount(LevelData::GetTotalTargetCount());
    LevelData::LimitAmount(3);
    Frames(60);
    ASSERT_EQ(GameEvent::Status(), GameState::WinProccess);
    Keep("session_winning.png");
    // A far longer limit than for the continue offer, because the remaining moves are played out
    // before the menu opens.
    for (int i = 0; i < 1200 && GameEvent::Status() != GameState::WinMenu; ++i) Frames(1);
    ASSERT_EQ(GameEvent::Status(), GameState::WinMenu);
    Frames(60);
    Keep("session_won.png");
    const eng::Rgba c = ButtonCentre("MenuComplete", "GoToNextLevel");
    EXPECT_GT(c.g, c.r + 40) << "the button art is green";
}

}  // namespace
