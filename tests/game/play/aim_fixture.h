#pragma once
// Shared set-up for the aim line tests: the board part of the game scene with a fixture level, two side
// walls on the layer "Border" and the aim line, driven through the pointer in screen pixels.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board/board_layers.h"
#include "board/grid.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/board/board_fixture.h"
#include "play/boost_variables.h"
#include "play/draw_line_optimal.h"
#include "scenes/game_aim.h"

// Fixture levels of the aim tests (tests/fixtures/levels/Levels).
namespace aim_level {
// Rows 0-3 full (blue and red), the rest of the field open.
constexpr int kFourRows = 230;
// Row 0 only, with columns 4 and 6 free and a bubble in column 5 between them.
constexpr int kGappedTop = 231;
}  // namespace aim_level

class AimTest : public BoardTest {
protected:
    // The inner faces of the test walls.
    static constexpr float kWallFace = 3.9f;
    static constexpr float kWallThickness = 0.5f;
    static constexpr float kWallHeight = 30.0f;
    static constexpr int kScreenW = 540, kScreenH = 960;

    void SetUp() override {
        BoardTest::SetUp();
        BoostVariables::ResetBoosts();
        input_ = engine().AddSubsystem<eng::Input>();
        input_->SetScreenSize(kScreenW, kScreenH);
    }
    void TearDown() override {
        BoostVariables::ResetBoosts();
        BoardTest::TearDown();
    }

    // Loads a scene of the board part with fixture level `level`, the walls and the aim line; the
    // session is Playing.
    void BuildAim(int level) {
        engine().store().SetInt("OpenLevel", level);
        engine().RegisterScene("aim_test", [](eng::Engine& e, eng::Scene& scene) {
            game_board::BuildBoard(e, scene);
            MakeWall(e, "LeftWall", -1);
            MakeWall(e, "RightWall", +1);
            game_aim::BuildAimLine(e, scene);
        });
        ASSERT_TRUE(engine().LoadScene("aim_test"));
        Frames(1);
        ASSERT_TRUE(creatorBall::Instance) << "no board builder";
        ASSERT_TRUE(board().built) << "level " << level << " did not build";
        aim_ = engine().FindComponent<DrawLineOptimal>();
        ASSERT_NE(aim_, nullptr);
        // Let the opening field move end before play begins.
        Advance(0.15);
        ASSERT_TRUE(RunUntil([this] { return !board().levelMoving; }, 5.0));
        GameEvent::SetStatus(GameState::Playing);
    }

    static void MakeWall(eng::Engine& e, const char* name, int side) {
        eng::Object* wall = e.CreateObject(name);
        wall->SetLayer(board_layers::kBorder);
        wall->SetPosition({side * (kWallFace + kWallThickness / 2), 0});
        wall->Add<eng::BoxCollider>(eng::Vec2{kWallThickness, kWallHeight})->SetTrigger(true);
    }

    // An extra object on the layer "Border" lying across the field at height `y`.
    eng::Object* MakeBorderBar(const std::string& name, float y) {
        eng::Object* bar = engine().CreateObject(name);
        bar->SetLayer(board_layers::kBorder);
        bar->SetPosition({0, y});
        bar->Add<eng::BoxCollider>(eng::Vec2{2 * kWallFace, 0.2f})->SetTrigger(true);
        return bar;
    }

    eng::Vec2 ToScreen(eng::Vec2 world) {
        return eng::Camera::Main(engine())->WorldToScreen(world, {float(kScreenW), float(kScreenH)});
    }
    // Presses the pointer at world point `at` and runs one frame.
    void PressAt(eng::Vec2 at) {
        input_->PushPointerDown(ToScreen(at));
        Frames(1);
    }
    void MoveTo(eng::Vec2 at) {
        input_->PushPointerMove(ToScreen(at));
        Frames(1);
    }
    void ReleaseAt(eng::Vec2 at) {
        input_->PushPointerUp(ToScreen(at));
        Frames(1);
    }

    // A point of the aim `degrees` from straight up (positive: to the right), `reach` units from the slot.
    eng::Vec2 AimPoint(float degrees, float reach = 5.0f) {
        const float r = degrees * eng::kDegToRad;
        return launchPoint() + eng::Vec2{std::sin(r), std::cos(r)} * reach;
    }
    // The signed angle of `v` from straight up, degrees (positive: to the right).
    static float FromVertical(eng::Vec2 v) { return std::atan2(v.x, v.y) * eng::kRadToDeg; }

    eng::Vec2 launchPoint() { return engine().Find(Square::kLaunchSlot)->Position(); }
    DrawLineOptimal& aim() { return *aim_; }
    eng::LineRenderer& Line(int n) { return *aim_->vectorLines[n].Get(); }
    bool Shown(int n) { return aim_->vectorLines[n] && Line(n).width > 0; }

    eng::Input* input_ = nullptr;
    DrawLineOptimal* aim_ = nullptr;
};
