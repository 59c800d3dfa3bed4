#include "play/game_event.h"

#include "engine/core/engine.h"

eng::Ref<GameEvent> GameEvent::Instance;
eng::Event<GameState> GameEvent::OnStatus;

void GameEvent::Awake() {
    if (Instance && Instance.Get() != this) {
        engine().Destroy(&object());
        return;
    }
    Instance = this;
}

void GameEvent::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void GameEvent::GameStatus(GameState value) {
    if (value == gameStatus) return;
    // Listeners are told before the value is stored, so they can still read the state being left.
    OnStatus.Invoke(value);
    gameStatus = value;
}

GameState GameEvent::Status() {
    GameEvent* holder = Instance.Get();
    return holder ? holder->gameStatus : GameState::Loading;
}

void GameEvent::SetStatus(GameState value) {
    if (GameEvent* holder = Instance.Get()) holder->GameStatus(value);
}
