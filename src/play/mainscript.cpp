#include "play/mainscript.h"

#include "board/ball.h"
#include "board/creator_ball.h"
#include "board/level_data.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "play/game_event.h"

eng::Ref<mainscript> mainscript::Instance;
int mainscript::score = 0;

namespace {
constexpr const char* kOpenLevelKey = "OpenLevel";
constexpr const char* kTopBorderName = "TopBorder";
}  // namespace

void mainscript::Awake() {
    if (Instance && Instance.Get() != this) {
        engine().Destroy(&object());
        return;
    }
    Instance = this;
    const int stored = engine().store().GetInt(kOpenLevelKey, 1);
    currentLevel = stored == 0 ? 1 : stored;
}

void mainscript::Start() {
    if (Instance.Get() != this) return;
    Score(0);
    stars = 0;
    if (!TopBorder) TopBorder = engine().Find(kTopBorderName);
    GameEvent::SetStatus(GameState::WaitForPopup);
    Ball::OnBallDestroyed.Add(this, &mainscript::BlockGame);
}

void mainscript::OnDestroy() {
    Ball::OnBallDestroyed.Remove(this, &mainscript::BlockGame);
    if (Instance.Get() == this) Instance.Reset();
}

void mainscript::Update() {
    UpdateStars();
}

void mainscript::UpdateStars() {
    const int thresholds[3] = {LevelData::star1, LevelData::star2, LevelData::star3};
    for (int i = 2; i >= 0; --i)
        if (score >= thresholds[i] && stars < i + 1) {
            stars = i + 1;
            break;
        }
}

void mainscript::ComboCount(int value) {
    _ComboCount = value;
}

void mainscript::BlockGame(ItemColor) {
    block = true;
    if (blockCheckStarted) return;
    const creatorBall* board = creatorBall::Instance.Get();
    const bool fieldMoving = board && board->levelMoving;
    if (!destroyingBalls.empty() || fieldMoving) StartRoutine(GameBlocker());
}

eng::Routine mainscript::GameBlocker() {
    blockCheckStarted = true;
    co_await eng::NextFrame();
    for (;;) {
        bool pending = false;
        for (const eng::Ref<Ball>& ball : destroyingBalls.Items())
            if (ball && !ball->Destroyed()) {
                pending = true;
                break;
            }
        const creatorBall* board = creatorBall::Instance.Get();
        const bool fieldMoving = board && board->levelMoving;
        if (!pending && !fieldMoving && GameEvent::Status() != GameState::BlockedGame) break;
        co_await eng::NextFrame();
    }
    blockCheckStarted = false;
    GameEvent::SetStatus(GameState::Playing);
    destroyingBalls.Clear();
    block = false;
}
