// The engine's store: saved on pause and quit, kept across a restart of the game.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <thread>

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

// Another program holds the write lock while the game saves: the save fails at once instead of
// stalling the frame, and the frame loop lands it once the lock is gone.
TEST_F(StoreLifecycle, ASaveThatMeetsALockIsRetriedByTheFrameLoop) {
    const std::string file = (std::filesystem::path(DataDir()) / "prefs.db").string();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    engine().store().SetInt("Gems", 12);
    EXPECT_FALSE(engine().store().Save());
    Frames(2);
    EXPECT_TRUE(engine().store().HasUnsavedChanges());
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    // The retry waits a moment of real time after the failure, whatever the game clock says.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (engine().store().HasUnsavedChanges() && std::chrono::steady_clock::now() < giveUp) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(engine().store().HasUnsavedChanges());
    Restart();
    EXPECT_EQ(engine().store().GetInt("Gems"), 12);
}

// Quitting is the last chance to save: a lock released a moment later is waited for.
TEST_F(StoreLifecycle, QuittingWaitsBrieflyForALockSoTheLastChangesLand) {
    const std::string file = (std::filesystem::path(DataDir()) / "prefs.db").string();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread releaser([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    engine().store().SetInt("Gems", 12);
    engine().Quit();
    releaser.join();
    sqlite3_close(other);
    EXPECT_FALSE(engine().store().HasUnsavedChanges());
    Restart();
    EXPECT_EQ(engine().store().GetInt("Gems"), 12);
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
