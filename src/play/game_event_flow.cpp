// GameEvent: the entry actions of the states, the lose sequence and the resume after a menu.

#include "board/level_data.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "play/session_hooks.h"
#include "progress/menus/session_menus.h"
#include "sound/sound_base.h"

namespace {
constexpr const char* kWonKey = "Won";
constexpr const char* kOpenLevelKey = "OpenLevel";
constexpr const char* kCanvasName = "Canvas";
constexpr const char* kOutOfMovesName = "OutOfMoves";
constexpr const char* kPreTutorialName = "PreTutorial";
constexpr double kOutOfMovesShown = 1.5;
constexpr double kAfterPreFailed = 0.1;
constexpr double kResumeWait = 1.0;

// The child `name` of the object "Canvas", or nullptr.
eng::Object* CanvasChild(eng::Engine& engine, const char* name) {
    eng::Object* canvas = engine.Find(kCanvasName);
    return canvas ? canvas->Find(name) : nullptr;
}
}  // namespace

GameState GameEvent::EnterState(GameState value) {
    switch (value) {
        case GameState::Map: {
            eng::Store& store = engine().store();
            if (store.GetInt(kWonKey) == 1) {
                store.SetInt(kWonKey, 0);
                store.Save();
                const int levels = session_hooks::MapLevelCount();
                const bool lastLevelWon = levels >= 0 && levels < store.GetInt(kOpenLevelKey) + 1;
                if (lastLevelWon)
                    if (SessionMenus* menus = SessionMenus::Find(engine())) menus->ShowCongratulations();
            }
            if (OnMapState.HasListeners()) OnMapState.Invoke();
            break;
        }
        case GameState::OutOfMoves:
            StartRoutine(LoseAction());
            break;
        case GameState::GameOver:
            session_hooks::ResetBoosts();
            break;
        case GameState::WinProccess:
            session_hooks::ResetBoosts();
            if (!winStarted) StartRoutine(WinAction());
            break;
        case GameState::Tutorial: {
            const mainscript* session = mainscript::Instance.Get();
            if (session && session->currentLevel == 1) ShowTutorial();
            return GameState::Playing;
        }
        default:
            break;
    }
    return value;
}

void GameEvent::ShowTutorial() {
    if (SessionMenus* menus = SessionMenus::Find(engine())) menus->ShowTutorial();
}

void GameEvent::ShowPreTutorial() {
    if (eng::Object* pre = CanvasChild(engine(), kPreTutorialName)) pre->SetActive(true);
}

eng::Routine GameEvent::LoseAction() {
    sounds::Play(&SoundBase::OutOfMoves);
    eng::Ref<eng::Object> banner = CanvasChild(engine(), kOutOfMovesName);
    if (banner) banner->SetActive(true);
    co_await eng::Seconds(kOutOfMovesShown);
    if (banner) banner->SetActive(false);
    // Moves bought while the banner showed cancel the continue offer.
    if (LevelData::LimitAmount() <= 0) GameStatus(GameState::PreFailed);
    co_await eng::Seconds(kAfterPreFailed);
}

eng::Routine GameEvent::WaitAfterClose() {
    co_await eng::Seconds(kResumeWait);
    // A menu closed in the middle of a turn resumes the turn, not the play between turns: the turn's own
    // end hands it back to the player.
    mainscript* session = mainscript::Instance.Get();
    GameStatus(session && session->TurnInProgress() ? GameState::BlockedGame : GameState::Playing);
}
