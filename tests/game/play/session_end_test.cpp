// The end of a level as the per-frame check sees it: out of moves between turns, the win in the middle
// of a turn, the lose sequence.

#include "game/play/session_fixture.h"

namespace {

// Follows the check that runs each frame and decides whether a level is won, lost or still going.
// A win needs both the full target count and the first star, and it is taken even in BlockedGame
// or with no move left. Running out of moves leads to a timed OutOfMoves banner and then to
// PreFailed, but only from Playing, with no shot in progress and no destruction guard. The tests
// set these conditions directly and run a few frames to see which status follows.
TEST_F(SessionTest, RunningOutOfMovesGoesThroughOutOfMovesToPreFailed) {
    LoadAndPlay(fixture_level::kPets);
    LevelData::LimitAmount(0);
    Frames(1);
    EXPECT_EQ(Status(), GameState::OutOfMoves);
    EXPECT_TRUE(CanvasChild("OutOfMoves")->ActiveSelf());
    EXPECT_EQ(sounds, std::vector<std::string>{"oops"});
    // The two waits bracket the banner's length: it is still up after 1.4 seconds and gone by 1.6.
    Advance(1.4);
    EXPECT_EQ(Status(), GameState::OutOfMoves);
    Advance(0.2);
    EXPECT_EQ(Status(), GameState::PreFailed);
    EXPECT_FALSE(CanvasChild("OutOfMoves")->ActiveSelf());
    // The listeners heard exactly these two changes, in this order, with no repeat and nothing
    // between them.
    EXPECT_EQ(told, (std::vector<GameState>{GameState::OutOfMoves, GameState::PreFailed}));
    EXPECT_TRUE(MenuShown("PreFailedBanner")) << "the continue offer opens";
    EXPECT_FALSE(MenuShown("MenuComplete"));
}

TEST_F(SessionTest, OutOfMovesWaitsForTheLastShotAndTheGuard) {
    LoadAndPlay(fixture_level::kPets);
    LevelData::LimitAmount(0);
    // The last shot is still being cleaned up, then a destruction guard is active.
    holder().GameStatus(GameState::BlockedGame);
    // The check only needs newBall to refer to something, so a plain object serves as the shot.
    session().newBall = engine().CreateObject("shot");
    Frames(2);
    EXPECT_EQ(Status(), GameState::BlockedGame);
    holder().GameStatus(GameState::Playing);
    Frames(2);
    EXPECT_EQ(Status(), GameState::Playing) << "a shot is still in progress";
    // The guard is raised before the next frame runs. Otherwise there would be a frame with
    // neither hold and the level would end there.
    engine().Destroy(session().newBall.Get());
    session().block = true;
    Frames(2);
    EXPECT_EQ(Status(), GameState::Playing) << "a destruction guard is active";
    session().block = false;
    Frames(1);
    EXPECT_EQ(Status(), GameState::OutOfMoves);
}

TEST_F(SessionTest, MovesBoughtDuringTheOutOfMovesBannerCancelTheOffer) {
    LoadAndPlay(fixture_level::kPets);
    LevelData::LimitAmount(0);
    Frames(1);
    ASSERT_EQ(Status(), GameState::OutOfMoves);
    // The moves arrive while the banner is still up, and the wait goes past its end. The banner
    // closes but PreFailed does not follow; the status stays as it was.
    LevelData::LimitAmount(5);
    Advance(2.0);
    EXPECT_EQ(Status(), GameState::OutOfMoves);
    EXPECT_FALSE(CanvasChild("OutOfMoves")->ActiveSelf());
}

TEST_F(SessionTest, AGoalCompletedDuringBlockedGameWinsInThatFrame) {
    LoadAndPlay(fixture_level::kPets);
    // The star is earned while the targets are still open, so the win cannot come before the count
    // is filled below.
    mainscript::Score(LevelData::star1);
    Frames(1);
    ASSERT_EQ(session().stars, 1);
    holder().GameStatus(GameState::BlockedGame);
    LevelData::AddTargetCount(LevelData::GetTotalTargetCount());
    Frames(1);
    EXPECT_EQ(Status(), GameState::WinProccess);
    EXPECT_TRUE(holder().winStarted);
}

TEST_F(SessionTest, FreedPetsBelowTheFirstStarDoNotWinUntilTheStarIsReached) {
    LoadAndPlay(fixture_level::kPetsHighStar);
    // The targets are complete but the score is below the first star, so play goes on for three
    // frames until the score reaches it.
    LevelData::AddTargetCount(LevelData::GetTotalTargetCount());
    Frames(3);
    EXPECT_EQ(Status(), GameState::Playing);
    mainscript::Score(LevelData::star1);
    Frames(2);
    EXPECT_EQ(Status(), GameState::WinProccess);
}

TEST_F(SessionTest, ACompleteGoalWinsEvenWithNoMoveLeft) {
    LoadAndPlay(fixture_level::kPets);
    LevelData::LimitAmount(0);
    // Both end conditions hold in the same frame, and the win takes precedence over OutOfMoves.
    CompleteGoal();
    Frames(1);
    EXPECT_EQ(Status(), GameState::WinProccess);
}

// From a fault found while building the guard: its end used to put a won level back into play.
TEST_F(SessionTest, TheDestructionGuardEndingAfterAWinKeepsTheWin) {
    LoadAndPlay(fixture_level::kPets);
    // An entry in this list keeps the guard waiting, so the win below arrives while the guard is
    // still active.
    session().destroyingBalls.Add(At(0, 0));
    session().BlockGame(ItemColor::RED);
    ASSERT_TRUE(session().blockCheckStarted);
    CompleteGoal();
    Frames(1);
    ASSERT_EQ(Status(), GameState::WinProccess);
    // Emptying the list lets the guard end. It must notice that the status is now WinProccess and
    // leave it alone instead of setting Playing.
    session().destroyingBalls.Clear();
    Frames(3);
    EXPECT_FALSE(session().blockCheckStarted);
    EXPECT_EQ(Status(), GameState::WinProccess);
}

TEST_F(SessionTest, TheDestructionGuardReturnsToPlayingWhenTheTurnIsOver) {
    LoadAndPlay(fixture_level::kPets);
    Ball* ball = At(0, 0);
    ASSERT_NE(ball, nullptr);
    session().destroyingBalls.Add(ball);
    holder().GameStatus(GameState::BlockedGame);
    session().BlockGame(ItemColor::RED);
    Frames(3);
    EXPECT_TRUE(session().block);
    holder().GameStatus(GameState::Playing);
    // The ball is only marked as destroyed and stays in the list. The guard has to see the mark,
    // clear the list itself and release the block.
    ball->Destroyed(true);
    Frames(2);
    EXPECT_FALSE(session().block);
    EXPECT_TRUE(session().destroyingBalls.empty());
    EXPECT_EQ(Status(), GameState::Playing);
}

}  // namespace
