#pragma once
// The whole game drawn off-screen: the engine the app makes, on a software surface, with a packaged level
// stored as "OpenLevel". Shared by the screenshot tests; each keeps its pictures only when its own
// environment variable names a folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "board/level_data.h"
#include "core/level_editor_base.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "engine/store/store.h"
#include "play/boost_variables.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "progress/init_script.h"
#include "progress/menus/animation_manager.h"
#include "progress/menus/menu_manager.h"
#include "scenes/game_app.h"

class OffscreenGameTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    // Makes the engine drawing `width` × `height` pixels, seeded with `seed`, with `level` stored.
    void MakeEngine(int level, uint64_t seed, int width = 540, int height = 960) {
        BoostVariables::ResetBoosts();
        InitScript::ResetState();
        LevelEditorBase::Destroy();
        ASSERT_FALSE(LevelEditorBase::Create().items.empty());
        LevelData::Reset();
        mainscript::Score(0);
        pomelia::AppOptions o;
        o.manualClock = true;
        o.target = pomelia::RenderTarget::Offscreen;
        o.audio = false;
        o.seed = seed;
        o.width = width;
        o.height = height;
        engine_ = pomelia::CreateGameEngine(o);
        engine_->store().SetInt("OpenLevel", level);
    }
    // Loads the scene "game" and runs it until the session is Playing (at most `maxFrames` frames).
    void LoadUntilPlaying(int maxFrames = 900) {
        ASSERT_TRUE(engine_->LoadScene("game"));
        for (int i = 0; i < maxFrames && GameEvent::Status() != GameState::Playing; ++i) Frames(1);
        ASSERT_EQ(GameEvent::Status(), GameState::Playing);
        CloseTip();
    }
    // Presses "Got it!" on the level's tutorial tip when it is showing and lets it shrink away.
    void CloseTip() {
        MenuManager* menus = MenuManager::Instance.Get();
        eng::Object* tip = menus ? menus->MenuTutorial.Get() : nullptr;
        if (!tip || !tip->ActiveInHierarchy()) return;
        tip->Get<AnimationManager>()->PlayTutorial();
        Frames(40);
    }
    void TearDown() override {
        engine_.reset();
        BoostVariables::ResetBoosts();
        InitScript::ResetState();
        LevelData::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame(kFrame);
    }
    eng::SoftwareBackend& Pixels() {
        return *engine_->Get<eng::Renderer>()->BackendAs<eng::SoftwareBackend>();
    }
    eng::Vec2 ToScreen(eng::Vec2 world) {
        return eng::Camera::Main(*engine_)->WorldToScreen(world, engine_->Get<eng::Renderer>()->ScreenSize());
    }
    // Writes the last frame to `name` in the folder the environment variable `folderVar` names, if set.
    void Keep(const char* folderVar, const std::string& name) {
        if (const char* dir = std::getenv(folderVar)) {
            EXPECT_TRUE(Pixels().SavePng(std::string(dir) + "/" + name));
        }
    }

    std::unique_ptr<eng::Engine> engine_;
};
