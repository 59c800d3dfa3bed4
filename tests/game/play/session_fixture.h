#pragma once
// Shared set-up for the play-session tests: the whole scene "game" (board, launcher, aim line, session
// pieces and dressing) with a fixture level, the pointer in screen pixels, and helpers that bring the
// session to Playing and record state changes, sounds and push-outs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session_keys.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/board/board_fixture.h"
#include "play/boost_variables.h"
#include "play/session_hooks.h"
#include "progress/init_script.h"
#include "progress/menus/menu_manager.h"
#include "scenes/game_parts.h"
#include "sound/sound_base.h"

class SessionTest : public BoardTest {
protected:
    static constexpr int kScreenW = 540, kScreenH = 960;

    void SetUp() override {
        BoardTest::SetUp();
        BoostVariables::ResetBoosts();
        InitScript::ResetState();
        input_ = engine().AddSubsystem<eng::Input>();
        input_->SetScreenSize(kScreenW, kScreenH);
        statusId_ = GameEvent::OnStatus.Add([this](GameState s) { told.push_back(s); });
        soundId_ = SoundBase::OnPlayed.Add([this](std::string_view c) { sounds.emplace_back(c); });
        pushId_ = session_hooks::OnPushedOut.Add([this](Ball* b) { pushed.emplace_back(b); });
    }
    void TearDown() override {
        GameEvent::OnStatus.Remove(statusId_);
        SoundBase::OnPlayed.Remove(soundId_);
        session_hooks::OnPushedOut.Remove(pushId_);
        session_hooks::mapLevelCount = nullptr;
        BoostVariables::ResetBoosts();
        BoardTest::TearDown();
    }

    // Loads the scene "game" with fixture level `level` and runs its first frame.
    void Load(int level) {
        engine().store().SetInt("OpenLevel", level);
        game_scene::RegisterGameScene(engine());
        ASSERT_TRUE(engine().LoadScene("game"));
        Frames(1);
        ASSERT_TRUE(creatorBall::Instance && board().built) << "level " << level << " did not build";
    }
    // Loads level `level` and lets the opening (field move, banner, resume) run until Playing.
    void LoadAndPlay(int level) {
        Load(level);
        ASSERT_TRUE(RunUntil([] { return GameEvent::Status() == GameState::Playing; }, 8.0))
            << "the session never reached Playing";
        told.clear();
        sounds.clear();
    }

    static GameState Status() { return GameEvent::Status(); }
    GameEvent& holder() { return *GameEvent::Instance.Get(); }
    // The scene's menu holder, and whether its menu `name` is showing.
    MenuManager* Menus() { return MenuManager::Instance.Get(); }
    bool MenuShown(const char* name) {
        eng::Object* menu = Menus() ? Menus()->MenuByName(name) : nullptr;
        return menu && menu->ActiveInHierarchy();
    }
    eng::Object* CanvasChild(const char* name) {
        eng::Object* canvas = engine().Find("Canvas");
        return canvas ? canvas->Find(name) : nullptr;
    }
    // Completes the goal and earns the first star, so the next frame check declares the win.
    void CompleteGoal() {
        mainscript::Score(std::max(mainscript::Score(), LevelData::star1));
        session().stars = std::max(session().stars, 1);
        LevelData::AddTargetCount(LevelData::GetTotalTargetCount() - LevelData::GetTargetCount());
    }
    // Presses and releases the pointer at a screen point, one frame each.
    void Tap(eng::Vec2 screen) {
        input_->PushPointerDown(screen);
        Frames(1);
        input_->PushPointerUp(screen);
        Frames(1);
    }
    // The centre of a widget on the screen, after the canvases have been laid out.
    eng::Vec2 ScreenCentre(eng::Object* widget) {
        eng::UiSystem::Install(engine()).HitTest({0, 0});
        const eng::Rect r = widget->Get<eng::RectTransform>()->ScreenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }

    eng::Input* input_ = nullptr;
    std::vector<GameState> told;
    std::vector<std::string> sounds;
    std::vector<eng::Ref<Ball>> pushed;

private:
    eng::ListenerId statusId_ = 0, soundId_ = 0, pushId_ = 0;
};
