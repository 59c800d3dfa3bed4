#pragma once
// GameEvent: the holder of the play-session state. One live instance (Instance); a second one removes
// its own object. Every other rule changes the state only through GameStatus.

#include "core/session_enums.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

class GameEvent : public eng::Component {
public:
    // The live holder; tests false when there is none.
    static eng::Ref<GameEvent> Instance;
    // Raised on every change of the state, with the new value.
    static eng::Event<GameState> OnStatus;

    void Awake() override;
    void OnDestroy() override;

    // The current state; Loading until first set.
    GameState GameStatus() const { return gameStatus; }
    // Sets the state: a new value raises OnStatus (listeners still read the old state) and is then
    // stored; the same value again does nothing.
    void GameStatus(GameState value);

    // The state of the current instance; Loading when there is none.
    static GameState Status();
    // Sets the state of the current instance; nothing when there is none.
    static void SetStatus(GameState value);

    GameState gameStatus = GameState::Loading;
    // The win sequence has begun; never cleared in a session.
    bool winStarted = false;
};
