// The win sequence: remaining moves become pushed-out launcher bubbles, then the result is stored
// (only when better) and the win menu opens.

#include <set>

#include "game/play/session_fixture.h"

namespace {

// Runs the win sequence to its end; false when it does not reach WinMenu in time.
bool RunWin(SessionTest& t) {
    return t.RunUntil([] { return GameEvent::Status() == GameState::WinMenu; }, 20.0);
}

TEST_F(SessionTest, AWinPushesOutOneBubblePerRemainingMove) {
    LoadAndPlay(fixture_level::kPets);
    LevelData::LimitAmount(4);
    CompleteGoal();
    Frames(1);
    ASSERT_EQ(Status(), GameState::WinProccess);
    EXPECT_EQ(sounds.front(), "win");

    ASSERT_TRUE(RunUntil([] { return LevelData::LimitAmount() <= 0; }, 10.0));
    EXPECT_EQ(Status(), GameState::WinProccess) << "the result waits for the push-outs";
    std::set<const void*> distinct;
    for (const eng::Ref<Ball>& b : pushed) distinct.insert(b.Identity());
    EXPECT_EQ(distinct.size(), 4u) << "one bubble from the next slot per move";

    ASSERT_TRUE(RunWin(*this));
    EXPECT_EQ(told.back(), GameState::WinMenu);
    EXPECT_NE(std::find(told.begin(), told.end(), GameState::WinBanner), told.end());
    EXPECT_EQ(engine().store().GetInt("Won"), 1);
    EXPECT_TRUE(engine().FindWithTag("Ball").empty()) << "nothing is left on the board";
    EXPECT_TRUE(MenuShown("MenuComplete")) << "the win screen opens";
    EXPECT_FALSE(MenuShown("PreFailedBanner"));
}

TEST_F(SessionTest, AWinAddsOneLifeAndRunsOncePerSession) {
    LoadAndPlay(fixture_level::kPets);
    InitScript::Lifes = 2;
    LevelData::LimitAmount(0);
    CompleteGoal();
    Frames(1);
    EXPECT_EQ(InitScript::Lifes, 3);
    holder().GameStatus(GameState::Playing);
    Frames(1);
    ASSERT_EQ(Status(), GameState::WinProccess) << "the goal is still complete";
    EXPECT_EQ(InitScript::Lifes, 3) << "the win sequence runs once";
    ASSERT_TRUE(RunWin(*this));
}

struct StoreCase {
    int storedStars, storedScore;  // before the win (-1: no key)
    int score;                     // the session's score when the goal completes
    bool keepStars, keepScore;     // the stored values stay (the session's are not higher)
};

void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << "stored " << c.storedStars << " stars, " << c.storedScore << " points; then " << c.score;
}

class SessionStoreTest : public SessionTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(SessionStoreTest, StarsAndScoreAreStoredOnlyWhenHigher) {
    const StoreCase c = GetParam();
    LoadAndPlay(fixture_level::kPets);  // stars at 10, 2000 and 3000
    eng::Store& store = engine().store();
    if (c.storedStars >= 0) store.SetInt("Level.106.StarsCount", c.storedStars);
    if (c.storedScore >= 0) store.SetInt("Score106", c.storedScore);
    LevelData::LimitAmount(0);
    mainscript::Score(c.score);
    CompleteGoal();
    ASSERT_TRUE(RunWin(*this));
    // The bubbles left in the launcher are pushed out and scored too: the final score is the session's.
    const int finalStars = session().stars;
    const int finalScore = mainscript::Score();
    ASSERT_GE(finalScore, c.score);
    EXPECT_EQ(store.GetInt("Level.106.StarsCount"), c.keepStars ? c.storedStars : finalStars);
    EXPECT_EQ(store.GetInt("Score106"), c.keepScore ? c.storedScore : finalScore);
    if (c.keepStars) {
        EXPECT_LE(finalStars, c.storedStars);
    }
    if (c.keepScore) {
        EXPECT_LE(finalScore, c.storedScore);
    }
}

INSTANTIATE_TEST_SUITE_P(Results, SessionStoreTest,
                         ::testing::Values(StoreCase{-1, -1, 2100, false, false},  // first win
                                           StoreCase{3, 9000, 2100, true, true},   // worse: both kept
                                           StoreCase{1, 100, 3200, false, false},  // better: both raised
                                           StoreCase{3, 100, 2100, true, false},   // fewer stars, more points
                                           StoreCase{1, 9000, 2100, false, true}),
                         [](const auto& info) {
                             const StoreCase& c = info.param;
                             const auto stored = [](int v) {
                                 return v < 0 ? std::string("None") : std::to_string(v);
                             };
                             return "Stored" + stored(c.storedStars) + "Stars" + stored(c.storedScore) +
                                    "ScoreThen" + std::to_string(c.score);
                         });

TEST(SessionKeys, StarsAndScoreKeys) {
    EXPECT_EQ(session_keys::StarsKey(7), "Level.007.StarsCount");
    EXPECT_EQ(session_keys::StarsKey(12), "Level.012.StarsCount");
    EXPECT_EQ(session_keys::StarsKey(1234), "Level.1234.StarsCount");
    EXPECT_EQ(session_keys::ScoreKey(7), "Score7");
    EXPECT_EQ(session_keys::ScoreKey(12), "Score12");
}

}  // namespace
