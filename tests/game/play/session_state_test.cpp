// The session state holder: the entry action of each state, notifications, and the resume routine.

#include "core/enum_names.h"
#include "game/play/session_fixture.h"

namespace {

// One row of the table: a state set while Playing, and what its entry action must have changed by
// the time the call returns.
struct EntryCase {
    GameState set;
    GameState stored;       // the state kept afterwards
    bool boostsCleared;     // the level's boost flags are cleared on entry
    bool winSequence;       // the win sequence has begun
    bool outOfMovesBanner;  // the lose sequence shows "OutOfMoves"
};

// GoogleTest finds this by argument lookup and prints the state's name in messages instead of the
// bytes of the struct.
void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << ToString(c.set);
}

// Joins the session set-up with the table, so each row gets a freshly loaded scene.
class SessionEntryTest : public SessionTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SessionEntryTest, EntryActionOfEachState) {
    const EntryCase c = GetParam();
    LoadAndPlay(fixture_level::kPets);
    // Both flags are raised first, because flags that were already down could not show whether the
    // entry action clears them.
    BoostVariables::AimBoost = true;
    BoostVariables::ExtraSwitchBallsBoost = true;

    holder().GameStatus(c.set);

    EXPECT_EQ(Status(), c.stored);
    // LoadAndPlay emptied the list after reaching Playing, so a size of one means that this single
    // call notified exactly once.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], c.stored) << "listeners hear the state actually entered";
    // The left side is true only when both flags are down; one flag still up counts as not
    // cleared.
    EXPECT_EQ(!BoostVariables::AimBoost && !BoostVariables::ExtraSwitchBallsBoost, c.boostsCleared);
    EXPECT_EQ(holder().winStarted, c.winSequence);
    eng::Object* banner = CanvasChild("OutOfMoves");
    ASSERT_NE(banner, nullptr);
    // The banner object exists in every row and only its active flag differs, hence the null check
    // before this comparison.
    EXPECT_EQ(banner->ActiveSelf(), c.outOfMovesBanner);
}

// Only GameOver and WinProccess clear the boosts; OutOfMoves keeps them. The tests are named after
// the state set, and names must be unique, so a state can have only one row here.
INSTANTIATE_TEST_SUITE_P(
    States, SessionEntryTest,
    ::testing::Values(EntryCase{GameState::OutOfMoves, GameState::OutOfMoves, false, false, true},
                      EntryCase{GameState::GameOver, GameState::GameOver, true, false, false},
                      EntryCase{GameState::WinProccess, GameState::WinProccess, true, true, false},
                      EntryCase{GameState::Pause, GameState::Pause, false, false, false},
                      EntryCase{GameState::PreFailed, GameState::PreFailed, false, false, false},
                      EntryCase{GameState::Highscore, GameState::Highscore, false, false, false},
                      EntryCase{GameState::WaitForTarget2, GameState::WaitForTarget2, false, false, false}),
    [](const auto& info) { return std::string(ToString(info.param.set)); });

TEST_F(SessionTest, SettingTheSameStateAgainDoesNothing) {
    LoadAndPlay(fixture_level::kPets);
    BoostVariables::AimBoost = true;
    holder().GameStatus(GameState::GameOver);
    // The first GameOver has cleared the flag. It is raised again so that a second run of the
    // entry action would be noticed by its being down.
    BoostVariables::AimBoost = true;
    holder().GameStatus(GameState::GameOver);
    EXPECT_EQ(told, std::vector<GameState>{GameState::GameOver});
    EXPECT_TRUE(BoostVariables::AimBoost) << "no second entry action";
}

TEST_F(SessionTest, ListenersStillReadTheStateBeingLeft) {
    LoadAndPlay(fixture_level::kPets);
    GameState seen = GameState::Loading;
    // Reads the stored state from inside the notification. Starting from Loading, the variable
    // also exposes a listener that was never called.
    const eng::ListenerId id = GameEvent::OnStatus.Add([&seen](GameState) { seen = GameEvent::Status(); });
    holder().GameStatus(GameState::Pause);
    // The listener holds a reference to a local variable, so it must be gone before this test
    // returns.
    GameEvent::OnStatus.Remove(id);
    EXPECT_EQ(seen, GameState::Playing);
    EXPECT_EQ(Status(), GameState::Pause);
}

TEST_F(SessionTest, TutorialIsEnteredAsPlaying) {
    LoadAndPlay(fixture_level::kPets);
    // The session is already in Playing, where entering Tutorial as Playing would be no change.
    // Pausing first makes the change visible, and the list is then emptied of the pause.
    holder().GameStatus(GameState::Pause);
    told.clear();
    holder().GameStatus(GameState::Tutorial);
    EXPECT_EQ(Status(), GameState::Playing);
    EXPECT_EQ(told, std::vector<GameState>{GameState::Playing});
}

TEST_F(SessionTest, WaitAfterCloseResumesOneSecondLater) {
    LoadAndPlay(fixture_level::kPets);
    holder().GameStatus(GameState::WaitAfterClose);
    // Checks at 0.9 s and 1.1 s bracket the one-second delay.
    Advance(0.9);
    EXPECT_EQ(Status(), GameState::WaitAfterClose);
    Advance(0.2);
    EXPECT_EQ(Status(), GameState::Playing);
}

TEST_F(SessionTest, WaitAfterCloseSetTwiceRunsTwoResumes) {
    LoadAndPlay(fixture_level::kPets);
    holder().GameStatus(GameState::WaitAfterClose);
    Advance(0.5);
    // This call notifies nobody, yet it starts another resume. The first is due at 1.0 s and this
    // one at 1.5 s, counted from the first request.
    holder().GameStatus(GameState::WaitAfterClose);
    EXPECT_EQ(told, std::vector<GameState>{GameState::WaitAfterClose}) << "the second request is no change";
    Advance(0.6);
    ASSERT_EQ(Status(), GameState::Playing);
    // The time is now 1.1 s, so the first resume is over. Half a second later, at 1.6 s, the
    // second has overridden this pause.
    holder().GameStatus(GameState::Pause);
    Advance(0.5);
    EXPECT_EQ(Status(), GameState::Playing) << "the second resume still runs";
}

TEST_F(SessionTest, MapAfterAWinOfTheLastLevelShowsCongratulationsOnce) {
    // Counts the calls made through the SessionMenus interface.
    struct Probe : eng::Component, SessionMenus {
        int congratulations = 0;
        void ShowCongratulations() override { ++congratulations; }
    };
    LoadAndPlay(fixture_level::kPets);
    // The probe stands in for the menus of the map.
    Menus()->object().SetActive(false);
    Probe* probe = engine().CreateObject("Probe")->Add<Probe>();
    // Reporting the fixture level's own number as the level count makes it the last level.
    // TearDown clears the hook again.
    session_hooks::mapLevelCount = [] { return fixture_level::kPets; };
    int mapStates = 0;
    const eng::ListenerId id = GameEvent::OnMapState.Add([&mapStates] { ++mapStates; });
    // Marks a win that the map has not yet dealt with; entering Map reads the mark and resets it
    // to 0.
    engine().store().SetInt("Won", 1);

    holder().GameStatus(GameState::Map);
    EXPECT_EQ(probe->congratulations, 1);
    EXPECT_EQ(engine().store().GetInt("Won"), 0);
    // Map has to be left first, since setting the current state again does nothing.
    holder().GameStatus(GameState::Playing);
    holder().GameStatus(GameState::Map);
    EXPECT_EQ(probe->congratulations, 1) << "\"Won\" was reset";
    // The map event fires on both entries, also on the one that shows no congratulations.
    EXPECT_EQ(mapStates, 2);
    GameEvent::OnMapState.Remove(id);
}

}  // namespace
