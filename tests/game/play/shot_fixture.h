#pragma once
// Shared set-up for the shot tests: the board part and the launcher part of the game scene (optionally
// with the aim line) on a level written by the test, the pointer in screen pixels, and helpers to wait for
// the launcher, release a shot and let a turn run to its end.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "board/board_layers.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/board_fixture.h"
#include "play/boost_variables.h"
#include "play/bouncer.h"
#include "play/launcher_slot.h"
#include "scenes/game_aim.h"
#include "scenes/game_launcher.h"

class ShotTest : public BoardTest {
protected:
    static constexpr int kScreenW = 540, kScreenH = 960;
    // Level numbers the shot tests write their levels under.
    static constexpr int kLevel = 401;

    void SetUp() override {
        BoardTest::SetUp();
        BoostVariables::ResetBoosts();
        input_ = engine().AddSubsystem<eng::Input>();
        input_->SetScreenSize(kScreenW, kScreenH);
    }
    void TearDown() override {
        eng::Resources::Unmount("Levels/" + std::to_string(kLevel));
        BoostVariables::ResetBoosts();
        Square::waitForAnim = false;
        BoardTest::TearDown();
    }

    // A fresh engine and set-up, for one case of a table.
    void Reload() {
        TearDown();
        Restart();
        SetUp();
    }

    // A level with `moves` moves, star thresholds out of reach, and `rows` (grid rows, top first).
    static std::string LevelText(const std::string& rows, int moves = 30) {
        return "MODE 2\nSIZE 11/15\nLIMIT 0/" + std::to_string(moves) +
               "\nCOLOR LIMIT 3\nSTARS 5000/6000/7000\nPOWERUPS 0/0/0/0\n" + rows;
    }

    // Loads the board and the launcher (and, with `aimLine`, the aim line) with the level `text`.
    void BuildShot(const std::string& text, bool aimLine = false) {
        const std::string path = DataDir() + "/level.txt";
        std::ofstream(path) << text;
        eng::Resources::Mount("Levels/" + std::to_string(kLevel), path);
        engine().store().SetInt("OpenLevel", kLevel);
        engine().RegisterScene("shot_test", [aimLine](eng::Engine& e, eng::Scene& scene) {
            game_board::BuildBoard(e, scene);
            game_launcher::BuildLauncher(e, scene);
            if (aimLine) game_aim::BuildAimLine(e, scene);
        });
        ASSERT_TRUE(engine().LoadScene("shot_test"));
        Frames(1);
        ASSERT_TRUE(creatorBall::Instance) << "no board builder";
        ASSERT_TRUE(board().built) << "the test level did not build";
    }

    // Sets Playing and waits until the launch slot holds a bubble ready to fire; returns it.
    Ball* StartPlaying() {
        GameEvent::SetStatus(GameState::Playing);
        EXPECT_TRUE(RunUntil([this] { return LaunchBall() && LaunchBall()->newBall; }, 3.0))
            << "the launcher never got ready";
        return LaunchBall();
    }

    Square* Slot(const char* name) { return engine().Find(name)->Get<Square>(); }
    Ball* LaunchBall() { return Slot(Square::kLaunchSlot)->Busy(); }
    Ball* NextBall() { return Slot(Square::kNextSlot)->Busy(); }
    Ball* ThirdBall() { return Slot(Square::kThirdSlot)->Busy(); }
    eng::Vec2 LaunchPoint() { return engine().Find(Square::kLaunchSlot)->Position(); }

    // Gives `ball` the Simple kind of `color`.
    static void Recolor(Ball* ball, ItemColor color) {
        ball->SetKind(LevelEditorBase::THIS->GetSimpleKind(color));
    }

    eng::Vec2 ToScreen(eng::Vec2 world) {
        return eng::Camera::Main(engine())->WorldToScreen(world, {float(kScreenW), float(kScreenH)});
    }
    void PressAt(eng::Vec2 at) {
        input_->PushPointerDown(ToScreen(at));
        Frames(1);
    }
    void ReleaseAt(eng::Vec2 at) {
        input_->PushPointerUp(ToScreen(at));
        Frames(1);
    }
    // Presses and releases the pointer at world point `at`.
    void Tap(eng::Vec2 at) {
        PressAt(at);
        ReleaseAt(at);
    }

    // Runs until `shot` has settled in a cell (chosen and jumped onto); returns the cell, or nullptr.
    Square* RunUntilLanded(Ball* shot, double maxSeconds = 3.0) {
        eng::Ref<Ball> ref(shot);
        const bool landed = RunUntil(
            [ref] { return !ref || (!ref->setTarget && !ref->findMesh && !ref->stopedBall && ref->square); },
            maxSeconds);
        if (!landed || !ref) return nullptr;
        return ref->square.Get();
    }
    // Runs until the turn is over: the session is Playing again with no shot in progress.
    bool RunUntilTurnOver(double maxSeconds = 5.0) {
        return RunUntil(
            [this] {
                return GameEvent::Status() == GameState::Playing && !session().newBall && !session().newBall2;
            },
            maxSeconds);
    }

    eng::Input* input_ = nullptr;
};
