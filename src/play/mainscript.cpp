#include "play/mainscript.h"

#include "board/square.h"

#include "board/ball.h"
#include "board/creator_ball.h"
#include "board/level_data.h"
#include "core/session_keys.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "play/game_event.h"
#include "progress/init_script.h"
#include "progress/inventory_links.h"
#include "progress/map/map_levels.h"
#include "progress/menus/session_menus.h"
#include "sound/sound_settings.h"

eng::Ref<mainscript> mainscript::Instance;
int& mainscript::lastUnlockedLevel = map_levels::lastUnlockedLevel;

namespace {
constexpr const char* kTopBorderName = "TopBorder";
// The swap hint: shown while the session is Playing and more than this many moves are left.
constexpr float kSwapMinMoves = 1;

// The states in which a turn is played. The guard hands the turn back (Playing) only from these: a
// state held by a banner, a menu, the resume wait or the end of the level is left as it is.
bool IsPlayState(GameState state) {
    return state == GameState::Playing || state == GameState::WaitForTarget2;
}

// Every `period` seconds for the controller's life: `arrows` is shown exactly when a swap is allowed.
eng::Routine SwapHint(eng::Ref<mainscript> session) {
    while (session) {
        if (eng::Object* arrows = session->arrows.Get()) {
            const bool allowed =
                GameEvent::Status() == GameState::Playing && LevelData::LimitAmount() > kSwapMinMoves;
            if (arrows->ActiveSelf() != allowed) arrows->SetActive(allowed);
        }
        co_await eng::Seconds(session->arrowWaitTime);
    }
}
}  // namespace

void mainscript::Awake() {
    if (Instance && Instance.Get() != this) {
        engine().Destroy(&object());
        return;
    }
    Instance = this;
    SetCurrent(this, this);
    InventoryLinks::ApplyScreenSettings();
    if (!InitScript::Instance) object().Add<InitScript>();
    eng::Store& store = engine().store();
    const int stored = store.GetInt(session_keys::kOpenLevel, 1);
    currentLevel = stored == 0 ? 1 : stored;
    animTable.clear();
    // Colours in play and the launcher's hold belong to one session: left over from the previous level
    // they would deal that level's colours (or keep the launcher waiting) at the start of this one.
    colorsDict.clear();
    Square::waitForAnim = false;
    // The stored "Sound" is the effects volume; the mixer follows it (on, or silent at -80 dB).
    if (store.HasKey(session_keys::kSound))
        sound_settings::ApplySound(engine(), sound_settings::StoredSound(engine()));
    StartRoutine(SwapHint(eng::Ref<mainscript>(this)));
}

void mainscript::OnEnable() {
    if (Instance.Get() == this) SetupGameCamera();
}

void mainscript::Start() {
    if (Instance.Get() != this) return;
    Score(0);
    stars = 0;
    noSound = engine().store().GetInt(session_keys::kNoSound) == 1;
    if (!TopBorder) TopBorder = engine().Find(kTopBorderName);
    GameEvent::SetStatus(GameState::WaitForPopup);
    Ball::OnBallDestroyed.Add(this, &mainscript::BlockGame);
    engine().store().SetInt(session_keys::kWon, 0);
    engine().store().Save();
}

void mainscript::OnDestroy() {
    Ball::OnBallDestroyed.Remove(this, &mainscript::BlockGame);
    if (Instance.Get() == this) Instance.Reset();
    ClearCurrent(this);
}

void mainscript::Update() {
    if (Instance.Get() != this) return;
    audioVolume = noSound ? 0.0f : 1.0f;
    if (const eng::Input* input = engine().Get<eng::Input>(); input && input->KeyDown(eng::Key::Escape)) {
        // With a menu showing the back key closes it (the menus hear the key themselves).
        const SessionMenus* menus = SessionMenus::Find(engine());
        if (!menus || !menus->MenuShowing()) {
            engine().Quit();
            return;
        }
    }
    if (dropDownTime != 0 && engine().clock().Time() > dropDownTime) {
        dropDownTime = 0;
        if (creatorBall* board = creatorBall::Instance.Get()) board->StartRoutine(board->getBallsForMesh());
    }
    CheckEndOfLevel();
    UpdateProgress();
}

void mainscript::UpdateStars() {
    const int thresholds[3] = {LevelData::star1, LevelData::star2, LevelData::star3};
    for (int i = 2; i >= 0; --i)
        if (score >= thresholds[i] && stars < i + 1) {
            stars = i + 1;
            break;
        }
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
    // A guard started by the opening field move, or by a bubble bursting after the level has ended,
    // must not put the session into play over the pre-play banner or an ended level.
    if (IsPlayState(GameEvent::Status())) GameEvent::SetStatus(GameState::Playing);
    destroyingBalls.Clear();
    block = false;
}
