// A level that does not load, in the engine the app makes: the message is drawn on top of the whole
// scene, and its button leads to the level map.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/play/offscreen_game_fixture.h"
#include "play/level_load_failed.h"

namespace {

class LoadFailedInTheGameTest : public OffscreenGameTest {
protected:
    static constexpr int kBrokenLevel = 3;

    void SetUp() override {
        file_ = (std::filesystem::temp_directory_path() /
                 ("pomelia-broken-app-" + std::to_string(::getpid()) + ".txt"))
                    .string();
        std::ofstream(file_) << "MODE 2\nSIZE 11/abc\nLIMIT 0/30\n";
        eng::Resources::Mount(kMounted, file_);
    }
    void TearDown() override {
        eng::Resources::Unmount(kMounted);
        std::filesystem::remove(file_);
        OffscreenGameTest::TearDown();
    }

    static constexpr const char* kMounted = "Levels/3";
    std::string file_;
};

TEST_F(LoadFailedInTheGameTest, TheMessageIsDrawnOnTopAndItsButtonLeadsToTheMap) {
    eng::LogCapture log;
    MakeEngine(kBrokenLevel, 1);
    ASSERT_TRUE(engine_->HasScene("map"));
    ASSERT_TRUE(engine_->LoadScene("game"));
    Frames(40);  // the panel has opened
    EXPECT_TRUE(log.Contains("the level is not loaded"));
    LevelLoadFailed* message = engine_->FindComponent<LevelLoadFailed>();
    ASSERT_NE(message, nullptr);
    ASSERT_TRUE(message->Showing());
    Keep("POMELIA_LOAD_FAILED_SHOT_DIR", "level_load_failed.png");

    // The button's face is what is drawn at its centre: green, over everything of the scene.
    const eng::Rect r = message->leave->object().Get<eng::RectTransform>()->ScreenRect();
    const eng::Rgba centre =
        Pixels().ReadPixel(static_cast<int>(r.x + r.w / 2), static_cast<int>(r.y + r.h * 0.8f));
    EXPECT_GT(centre.g, centre.r + 40) << "not the green button";
    EXPECT_GT(centre.g, centre.b + 40) << "not the green button";

    // A tap on the button, as the player gives it.
    eng::Input* input = engine_->Get<eng::Input>();
    const eng::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    input->PushPointerDown(at);
    Frames(1);
    input->PushPointerUp(at);
    Frames(3);
    ASSERT_NE(engine_->ActiveScene(), nullptr);
    EXPECT_EQ(engine_->ActiveScene()->Name(), "map");
    EXPECT_EQ(engine_->store().GetInt("OpenLevel"), kBrokenLevel);
}

}  // namespace
