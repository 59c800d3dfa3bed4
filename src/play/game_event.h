#pragma once
// GameEvent: the holder of the play-session state. One live instance (Instance); a second one removes
// its own object. Every other rule changes the state only through GameStatus.

#include "core/session_enums.h"
#include "core/session_status.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

class GameEvent : public eng::Component, public session_status::Holder {
public:
    // The live holder; tests false when there is none.
    static eng::Ref<GameEvent> Instance;
    // Raised on every change of the state, with the new value (session_status::OnStatus).
    static eng::Event<GameState>& OnStatus;

    void Awake() override;
    void OnDestroy() override;

    // The current state; Loading until first set.
    GameState GameStatus() const { return gameStatus; }
    // session_status::Holder: the same as GameStatus, for the rules below the session.
    GameState CurrentStatus() const override { return gameStatus; }
    void ChangeStatus(GameState value) override { GameStatus(value); }
    // Sets the state. A new value first passes the advertising hook, then runs its entry action (Map,
    // OutOfMoves, GameOver, WinProccess, Tutorial) and raises OnStatus (listeners still read the old
    // state); the same value again does nothing, except that WaitAfterClose always starts the resume
    // routine. Tutorial is entered as Playing. The value is stored last.
    void GameStatus(GameState value);

    // The state of the current instance; Loading when there is none.
    static GameState Status();
    // Sets the state of the current instance; nothing when there is none.
    static void SetStatus(GameState value);

    GameState gameStatus = GameState::Loading;
    // The win sequence has begun; never cleared in a session.
    bool winStarted = false;

    // ---- SESSION: the flow of a session (game_event_flow.cpp, game_event_win.cpp) ----
    // Raised when the state becomes Map (when it has listeners).
    static eng::Event<> OnMapState;
    // Raised when the scene "game" has finished loading.
    static eng::Event<> OnEnterGame;
    // Listens to the engine's scene-loaded notification while enabled.
    void OnEnable() override;
    void OnDisable() override;
    // The scene-loaded listener: "map" sets Map, "game" raises OnEnterGame.
    void OnLevelFinishedLoading(eng::Scene& scene, eng::LoadMode mode);
    // The win sequence, started once per session on entering WinProccess: every remaining move becomes
    // one pushed-out launcher bubble, the field falls, then the best stars and score are stored and the
    // state goes to WinBanner and WinMenu.
    eng::Routine WinAction();
    // The lose sequence, started on entering OutOfMoves: shows "OutOfMoves" for 1.5 s, then PreFailed
    // when the moves are still used up.
    eng::Routine LoseAction();
    // The resume after a menu: 1 s later the state is Playing.
    eng::Routine WaitAfterClose();
    // Opens the tutorial (through the scene's menus; nothing without them).
    void ShowTutorial();
    // Shows the object "PreTutorial" under "Canvas", when there is one.
    void ShowPreTutorial() override;

private:
    // The setter's entry action for `value`; returns the state actually entered (Tutorial enters Playing).
    GameState EnterState(GameState value);
    eng::ListenerId sceneLoadedListener_ = 0;
};
