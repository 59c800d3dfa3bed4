// The engine's store: saved on pause and quit, kept across a restart of the game.
#include <gtest/gtest.h>

#include "engine/store/store.h"
#include "engine_fixture.h"

namespace eng {
namespace {

using StoreLifecycle = test::EngineTest;

TEST_F(StoreLifecycle, PauseAndQuitSaveAndValuesSurviveARestart) {
    engine().store().SetInt("Gems", 12);
    engine().Pause(true);
    engine().store().SetString("DateOfExit", "x");
    engine().Quit();
    engine().store().SetInt("Lifes", 4);  // written after the last save: lost on restart
    Restart();
    EXPECT_EQ(engine().store().GetInt("Gems"), 12);
    EXPECT_EQ(engine().store().GetString("DateOfExit"), "x");
    EXPECT_FALSE(engine().store().HasKey("Lifes"));
}

class PauseProbe : public Component {
public:
    std::vector<std::string> seen;
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

TEST_F(StoreLifecycle, ApplicationHooksReachActiveComponents) {
    auto* p = engine().CreateObject("p")->Add<PauseProbe>();
    Object* hidden = engine().CreateObject("hidden");
    auto* q = hidden->Add<PauseProbe>();
    hidden->SetActive(false);
    engine().Pause(true);
    engine().Focus(false);
    engine().Pause(false);
    engine().Quit();
    EXPECT_EQ(p->seen, (std::vector<std::string>{"pause", "blur", "resume", "quit"}));
    EXPECT_TRUE(q->seen.empty());
    EXPECT_TRUE(engine().QuitRequested());
}

}  // namespace
}  // namespace eng
