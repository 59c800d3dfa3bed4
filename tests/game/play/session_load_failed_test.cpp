// A level that does not load: the player gets a message with one button that leaves the level, instead
// of a blank board that cannot be played and cannot be left.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/play/session_fixture.h"
#include "play/level_exit.h"
#include "play/level_load_failed.h"

namespace {

class LevelLoadFailedTest : public SessionTest {
protected:
    void TearDown() override {
        if (!mounted_.empty()) eng::Resources::Unmount(mounted_);
        if (!file_.empty()) std::filesystem::remove(file_);
        SessionTest::TearDown();
    }
    // Serves `text` as the level file of `level` for this test.
    void MountLevel(int level, const std::string& text) {
        file_ = (std::filesystem::temp_directory_path() /
                 ("pomelia-broken-" + std::to_string(::getpid()) + "-" + std::to_string(level) + ".txt"))
                    .string();
        std::ofstream(file_) << text;
        mounted_ = "Levels/" + std::to_string(level);
        eng::Resources::Mount(mounted_, file_);
    }
    // Loads the scene "game" on `level`, which is expected not to load, and runs its first frames.
    void LoadBroken(int level) {
        engine().store().SetInt("OpenLevel", level);
        game_scene::RegisterGameScene(engine());
        ASSERT_TRUE(engine().LoadScene("game"));
        Frames(2);
        ASSERT_TRUE(creatorBall::Instance);
        ASSERT_FALSE(board().built);
    }
    LevelLoadFailed* Message() { return engine().FindComponent<LevelLoadFailed>(); }

    std::string file_, mounted_;
};

struct BrokenLevel {
    const char* name;
    int level;
    const char* text;    // served as the level file; null: the packaged fixture (or no file at all)
    const char* logged;  // a piece of the loader's error
};

// Regression: a level that failed to load showed a blank board with the move counter and three lit
// stars, no message and no way on.
TEST_F(LevelLoadFailedTest, ALevelThatDoesNotLoadShowsTheMessageAndLogsWhy) {
    const BrokenLevel cases[] = {
        {"MissingFile", 300, nullptr, "is missing"},
        {"RoundGoal", 5, nullptr, "Please add some cubs to the level!"},
        {"BadNumber", 105, "MODE 2\nSIZE 11/abc\nLIMIT 0/30\n", "is not a whole number"},
    };
    for (const BrokenLevel& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text) MountLevel(c.level, c.text);
        eng::LogCapture log;
        LoadBroken(c.level);
        LevelLoadFailed* message = Message();
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(message->Showing());
        EXPECT_EQ(message->message->text, "This level could not be loaded");
        EXPECT_EQ(message->title->text, "Level " + std::to_string(c.level));
        bool logged = false;
        for (const std::string& line : log.Lines())
            logged = logged || line.find(c.logged) != std::string::npos;
        EXPECT_TRUE(logged) << "the loader's error is in the log";

        // Nothing goes on behind the message: no banner, no play, no win with the stars that show.
        Advance(5.0);
        EXPECT_TRUE(message->Showing());
        EXPECT_EQ(Status(), GameState::WaitForPopup);
        EXPECT_EQ(engine().store().GetInt(session_keys::kWon), 0);
        if (!mounted_.empty()) eng::Resources::Unmount(mounted_);
        mounted_.clear();
    }
}

TEST_F(LevelLoadFailedTest, AGoodLevelShowsNoMessage) {
    LoadAndPlay(fixture_level::kPets);
    ASSERT_NE(Message(), nullptr);
    EXPECT_FALSE(Message()->Showing());
}

TEST_F(LevelLoadFailedTest, TheButtonLeavesForTheNextLevelUntilThereIsAMap) {
    MountLevel(105, "MODE 2\nSIZE 11/abc\nLIMIT 0/30\n");
    LoadBroken(105);
    ASSERT_TRUE(Message()->Showing());
    Advance(0.5);  // the panel has opened
    Tap(ScreenCentre(&Message()->leave->object()));
    Frames(2);
    EXPECT_EQ(engine().store().GetInt(session_keys::kOpenLevel), 106);
    ASSERT_TRUE(creatorBall::Instance);
    EXPECT_TRUE(board().built) << "level 106 is played";
    EXPECT_FALSE(Message()->Showing());
    EXPECT_TRUE(RunUntil([] { return GameEvent::Status() == GameState::Playing; }, 8.0));
}

TEST_F(LevelLoadFailedTest, TheButtonLeavesForTheMapOnceThereIsOne) {
    bool mapBuilt = false;
    engine().RegisterScene("map", [&mapBuilt](eng::Engine&, eng::Scene&) { mapBuilt = true; });
    LoadBroken(300);
    Message()->Leave();
    Frames(2);
    EXPECT_TRUE(mapBuilt);
    EXPECT_EQ(engine().store().GetInt(session_keys::kOpenLevel), 300) << "the map is left to choose";
    EXPECT_EQ(engine().FindComponent<LevelLoadFailed>(), nullptr) << "the game scene is gone";
}

// Presses a button twice within one frame's updates, as a quick double tap reaches it.
struct DoublePress : eng::Component {
    eng::Ref<eng::Button> button;
    void Update() override {
        if (eng::Button* b = button.Get()) {
            b->Click();
            b->Click();
        }
        button.Reset();
    }
};

TEST_F(LevelLoadFailedTest, TheButtonLeavesOnceHoweverOftenItIsPressed) {
    MountLevel(106, "MODE 2\nSIZE 11/abc\nLIMIT 0/30\n");
    LoadBroken(106);
    engine().CreateObject("Presser")->Add<DoublePress>()->button = Message()->leave;
    Frames(2);
    EXPECT_EQ(engine().store().GetInt(session_keys::kOpenLevel), 107) << "one level on, not two";
}

TEST(LevelExit, TheNextLevelIsOneThatExistsOrTheFirst) {
    struct Case {
        int level;
        int next;
    };
    const std::string savedRoot = eng::Resources::Root();
    eng::Resources::SetRoot(std::string(POMELIA_TEST_ASSETS) + "/levels");
    const Case cases[] = {
        {105, 106}, {107, 108}, {108, 1}, {0, 1}, {-4, 1}, {std::numeric_limits<int>::max(), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(level_exit::NextLevel(c.level), c.next) << c.level;
    eng::Resources::SetRoot(savedRoot);
}

}  // namespace
