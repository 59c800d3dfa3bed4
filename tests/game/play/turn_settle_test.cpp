// One turn ends exactly once, after everything it set off has settled: a FIRE, TRIPLE or GROW shot keeps
// the session BlockedGame until its effect and the clean-up after it are over, no release is accepted
// while a shot flies, and a last move that wins the level ends in a win.
#include <algorithm>
#include <string>
#include <vector>

#include "scenes/game_powerups.h"
#include "shot_fixture.h"

namespace {

// The field: a red pet beside one red bubble at the top left, and on the right a block of four rows in
// two colours that never make a group of three.
const std::string kField =
    "11 3 0 0 0 0 1 5 1 5 1\n"
    "0 0 0 0 0 0 5 1 5 1 5\n"
    "0 0 0 0 0 0 1 5 1 5 1\n"
    "0 0 0 0 0 0 5 1 5 1 5\n";

class TurnSettleTest : public ShotTest {
protected:
    // Loads the board, the launcher and the power-up part with the field above, `moves` moves and a
    // first star at 10 points; the session is Playing with a bubble ready.
    Ball* BuildTurn(int moves) {
        const std::string text = "MODE 2\nSIZE 11/15\nLIMIT 0/" + std::to_string(moves) +
                                 "\nCOLOR LIMIT 3\nSTARS 10/5000/6000\nPOWERUPS 1/1/1/1\n" + kField;
        const std::string path = DataDir() + "/level.txt";
        std::ofstream(path) << text;
        eng::Resources::Mount("Levels/" + std::to_string(kLevel), path);
        engine().store().SetInt("OpenLevel", kLevel);
        engine().RegisterScene("turn_test", [](eng::Engine& e, eng::Scene& scene) {
            game_board::BuildBoard(e, scene);
            game_launcher::BuildLauncher(e, scene);
            game_powerups::BuildPowerups(e, scene);
        });
        EXPECT_TRUE(engine().LoadScene("turn_test"));
        Frames(1);
        EXPECT_TRUE(creatorBall::Instance && board().built) << "the test level did not build";
        if (!creatorBall::Instance || !board().built) return nullptr;
        SettleField();
        moves_ = moves;
        return StartPlaying();
    }

    // Fires the launch bubble at the bottom bubble of the right block, carrying `power`.
    void FirePowerShot(Ball* shot, Powerups power) {
        shot->PowerUp(power);
        Ball* target = At(3, 8);
        session().BallOnLine[0] = target;
        // The two extra bubbles of a TRIPLE go up the right block too.
        session().collidingPoints[1] = At(3, 7)->Position();
        session().collidingPoints[2] = At(3, 9)->Position();
        Tap(target->Position());
    }

    // A shot is in flight: launched and not yet stopped.
    bool ShotFlying() {
        for (eng::Object* o : engine().FindWithTag("Ball"))
            if (const Ball* b = Ball::Of(o); b && b->setTarget) return true;
        return false;
    }
    int EffectsShown() { return Named("FireEffect") + Named("LeafEffect"); }
    int Named(const std::string& name) {
        int n = 0;
        for (eng::Object* o : engine().AllObjects())
            if (o->Name() == name && !o->Destroying()) ++n;
        return n;
    }

    // Frame by frame for `seconds`, taps at `at` every other frame (a player tapping as fast as the game
    // lets them) and checks the one-turn rule: while a shot flies the session is BlockedGame with the
    // shot marked in progress.
    struct Watch {
        int flyingNotBlocked = 0;
        int flyingUnmarked = 0;
        int launchesWhileEffectsShown = 0;
        std::vector<GameState> states;
    };
    Watch TapPromptly(eng::Vec2 at, double seconds, int stopAfterLaunches) {
        Watch w;
        const double end = engine().clock().Time() + seconds;
        while (engine().clock().Time() < end && Launches() < stopAfterLaunches) {
            const int before = Launches();
            const bool effects = EffectsShown() > 0;
            Tap(at);
            if (Launches() > before && effects) ++w.launchesWhileEffectsShown;
            if (ShotFlying()) {
                if (GameEvent::Status() != GameState::BlockedGame) ++w.flyingNotBlocked;
                if (!session().newBall) ++w.flyingUnmarked;
            }
            if (w.states.empty() || w.states.back() != GameEvent::Status())
                w.states.push_back(GameEvent::Status());
        }
        return w;
    }

    // Releases accepted so far: each spends one move (a TRIPLE fires three bubbles for one).
    int Launches() const { return moves_ - static_cast<int>(LevelData::LimitAmount()); }
    int moves_ = 0;
};

struct PowerCase {
    Powerups power;
    const char* name;
};
void PrintTo(const PowerCase& c, std::ostream* os) {
    *os << c.name;
}
const PowerCase kPowers[] = {
    {Powerups::FIRE, "Fire"}, {Powerups::TRIPLE, "Triple"}, {Powerups::GROW, "Grow"}};

class TurnAfterPower : public TurnSettleTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(TurnAfterPower, APromptTapWaitsUntilThePowerUpAndItsCleanUpAreOver) {
    // Regression: the power-up's completion started a second clean-up pass that ended during the next
    // shot's flight, clearing the shot-in-progress marker and setting Playing while the shot flew.
    Ball* shot = BuildTurn(10);
    ASSERT_NE(shot, nullptr);
    Recolor(NextBall(), ItemColor::BLUE);
    FirePowerShot(shot, GetParam().power);
    ASSERT_EQ(Launches(), 1);
    const eng::Vec2 elsewhere = At(0, 6)->Position();
    const Watch w = TapPromptly(elsewhere, 8.0, 2);
    ASSERT_EQ(Launches(), 2) << "the next release was never accepted";
    EXPECT_EQ(w.launchesWhileEffectsShown, 0) << "released while the power-up was still going off";
    EXPECT_EQ(w.flyingNotBlocked, 0) << "Playing while a shot flew";
    EXPECT_EQ(w.flyingUnmarked, 0) << "the shot in flight lost its in-progress marker";

    // The second turn ends once, when its shot has been handled.
    std::vector<GameState> after;
    const eng::ListenerId id = GameEvent::OnStatus.Add([&after](GameState s) { after.push_back(s); });
    const bool over = RunUntilTurnOver(6.0);
    Advance(2.0);
    GameEvent::OnStatus.Remove(id);
    ASSERT_TRUE(over);
    EXPECT_EQ(std::count(after.begin(), after.end(), GameState::Playing), 1)
        << "the turn of the second shot ended more than once";
    EXPECT_EQ(GameEvent::Status(), GameState::Playing);
}

TEST_P(TurnAfterPower, ALastMoveThatWinsTheLevelEndsInAWin) {
    // Regression: with the last move fired promptly after the power-up, OutOfMoves was declared while it
    // still flew, and a level the last shot won ended in PreFailed.
    Ball* shot = BuildTurn(2);
    ASSERT_NE(shot, nullptr);
    Recolor(NextBall(), ItemColor::RED);
    FirePowerShot(shot, GetParam().power);
    // The last move goes beside the pet and its red neighbour: a group of three that frees the pet and
    // reaches the first star.
    const eng::Vec2 beside = Cell(0, 2)->object().Position();
    const Watch w = TapPromptly(beside, 8.0, 2);
    ASSERT_EQ(Launches(), 2) << "the last move was never accepted";
    EXPECT_EQ(w.flyingNotBlocked, 0);
    ASSERT_TRUE(RunUntil(
        [] {
            return GameEvent::Status() == GameState::WinProccess ||
                   GameEvent::Status() == GameState::OutOfMoves ||
                   GameEvent::Status() == GameState::PreFailed;
        },
        8.0));
    EXPECT_EQ(GameEvent::Status(), GameState::WinProccess)
        << "ended in state " << static_cast<int>(GameEvent::Status()) << " instead of the win";
    EXPECT_TRUE(LevelData::CheckTargetComplete());
    EXPECT_EQ(std::count(w.states.begin(), w.states.end(), GameState::OutOfMoves), 0);
}

INSTANTIATE_TEST_SUITE_P(Powers, TurnAfterPower, ::testing::ValuesIn(kPowers),
                         [](const ::testing::TestParamInfo<PowerCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TurnSettleTest, AMenuClosedMidTurnResumesTheTurnNotThePlay) {
    // Regression: the resume after a menu set Playing even with the turn still running, letting a release
    // through in the middle of a turn.
    Ball* shot = BuildTurn(10);
    ASSERT_NE(shot, nullptr);
    FirePowerShot(shot, Powerups::GROW);
    ASSERT_EQ(Launches(), 1);
    GameEvent::SetStatus(GameState::WaitAfterClose);
    std::vector<std::pair<GameState, bool>> resumed;
    const eng::ListenerId id = GameEvent::OnStatus.Add(
        [this, &resumed](GameState s) { resumed.emplace_back(s, session().TurnInProgress()); });
    ASSERT_TRUE(RunUntil([&resumed] { return !resumed.empty(); }, 2.0));
    GameEvent::OnStatus.Remove(id);
    ASSERT_TRUE(resumed.front().second) << "the growth takes longer than the resume wait";
    EXPECT_EQ(resumed.front().first, GameState::BlockedGame);
    EXPECT_TRUE(RunUntilTurnOver(8.0)) << "the turn ends by itself";
}

TEST_F(TurnSettleTest, ATurnThatNeverSettlesIsHandedBackAfterThirtySeconds) {
    Ball* ready = BuildTurn(10);
    ASSERT_NE(ready, nullptr);
    // A shot that is counted in play and never lands nor goes away.
    Ball* stuck = board().createBall({0, -3}, ItemColor::BLUE, false, 1, nullptr);
    ASSERT_NE(stuck, nullptr);
    // Launched and running its own logic like a flying shot, so the clean-up leaves it alone.
    stuck->newBall = true;
    stuck->launched = true;
    stuck->SetEnabled(true);
    session().AddTurnShot(stuck);
    GameEvent::SetStatus(GameState::BlockedGame);
    session().newBall = &stuck->object();
    session().SeekAndDestroyAloneBall();
    Advance(20.0);
    EXPECT_EQ(GameEvent::Status(), GameState::BlockedGame) << "the turn waits for its shot";
    EXPECT_TRUE(RunUntilTurnOver(mainscript::kTurnSettleLimit - 20.0 + 1.0));
    EXPECT_TRUE(log().Contains("did not settle"));
}

TEST_F(TurnSettleTest, NoInputIsAcceptedWhileAShotFlies) {
    Ball* shot = BuildTurn(10);
    ASSERT_NE(shot, nullptr);
    Recolor(shot, ItemColor::GREEN);
    session().BallOnLine[0] = At(3, 8);
    Tap(At(3, 8)->Position());
    ASSERT_TRUE(shot->setTarget);
    int flyingFrames = 0;
    while (shot->setTarget && flyingFrames < 200) {
        ++flyingFrames;
        const int launches = Launches();
        Tap({0, 2});
        EXPECT_EQ(Launches(), launches) << "a release was accepted in flight";
        EXPECT_EQ(GameEvent::Status(), GameState::BlockedGame);
        if (!Square::waitForAnim) {
            session().ChangeBoost();
            EXPECT_FALSE(Square::waitForAnim) << "a swap was accepted in flight";
        }
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(flyingFrames, 1) << "the shot flew for a few frames";
    EXPECT_TRUE(RunUntilTurnOver());
}

}  // namespace
