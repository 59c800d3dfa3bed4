#include "play/game_event.h"

#include "engine/core/engine.h"
#include "play/session_hooks.h"

eng::Ref<GameEvent> GameEvent::Instance;
eng::Event<GameState>& GameEvent::OnStatus = session_status::OnStatus;
eng::Event<> GameEvent::OnMapState;
eng::Event<> GameEvent::OnEnterGame;

void GameEvent::Awake() {
    if (Instance && Instance.Get() != this) {
        engine().Destroy(&object());
        return;
    }
    Instance = this;
    session_status::Register(this, this);
}

void GameEvent::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
    session_status::Unregister(this);
}

void GameEvent::OnEnable() {
    sceneLoadedListener_ = engine().sceneLoaded.Add(this, &GameEvent::OnLevelFinishedLoading);
}

void GameEvent::OnDisable() {
    engine().sceneLoaded.Remove(sceneLoadedListener_);
    sceneLoadedListener_ = 0;
}

void GameEvent::GameStatus(GameState value) {
    if (value != gameStatus) {
        session_hooks::CheckAdsEvents(value);
        value = EnterState(value);
        // Listeners are told before the value is stored, so they can still read the state being left.
        OnStatus.Invoke(value);
    }
    // Every request to resume starts its own wait, even when the state is already WaitAfterClose.
    if (value == GameState::WaitAfterClose) StartRoutine(WaitAfterClose());
    gameStatus = value;
}

GameState GameEvent::Status() {
    GameEvent* holder = Instance.Get();
    return holder ? holder->gameStatus : GameState::Loading;
}

void GameEvent::SetStatus(GameState value) {
    if (GameEvent* holder = Instance.Get()) holder->GameStatus(value);
}

void GameEvent::OnLevelFinishedLoading(eng::Scene& scene, eng::LoadMode) {
    if (scene.Name() == "map")
        GameStatus(GameState::Map);
    else if (scene.Name() == "game")
        OnEnterGame.Invoke();
}
