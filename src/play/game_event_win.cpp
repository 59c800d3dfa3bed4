// GameEvent: the win sequence. Every remaining move becomes one pushed-out launcher bubble (scored like
// a popped bubble), the rest of the field falls away, and only then are the best stars and score stored
// and the win menu opened.

#include <string>
#include <vector>

#include "board/ball.h"
#include "board/level_data.h"
#include "board/square.h"
#include "core/session_keys.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "play/session_hooks.h"
#include "progress/init_script.h"
#include "progress/menus/session_menus.h"
#include "sound/sound_base.h"

namespace {
constexpr double kBeforeFall = 1.0;
constexpr double kBeforePushOut = 1.0;
constexpr double kPushOutGap = 0.1;
constexpr double kSweepGap = 0.1;
constexpr double kBeforeResult = 1.0;
// The launcher deals into the emptied next slot while moves are left; if it deals nothing for this long
// the remaining moves are given up rather than waiting for ever.
constexpr double kDealStall = 3.0;
constexpr const char* kBallTag = "Ball";
constexpr const char* kDestroyTag = "Destroy";
constexpr const char* kBoardBallsName = "-Ball";
constexpr const char* kMusicName = "Music";

void ShowLevelCleared(eng::Engine& engine, bool on) {
    if (SessionMenus* menus = SessionMenus::Find(engine)) menus->ShowLevelCleared(on);
}

// Hands `ball` to the push-out, under the session's container `Balls` and tagged `tag`.
void PushOut(Ball& ball, const char* tag) {
    eng::Object& o = ball.object();
    if (const mainscript* session = mainscript::Instance.Get(); session && session->Balls)
        o.SetParent(session->Balls.Get(), true);
    o.SetTag(tag);
    session_hooks::PushOutAfterWin(ball);
}
}  // namespace

eng::Routine GameEvent::WinAction() {
    winStarted = true;
    InitScript::AddLife(1);
    ShowLevelCleared(engine(), true);
    if (eng::Object* music = engine().Find(kMusicName)) music->SetActive(false);
    sounds::Play(&SoundBase::winSound);
    co_await eng::Seconds(kBeforeFall);

    for (eng::Object* o : engine().FindWithTag(kBallTag))
        if (Ball* ball = Ball::Of(o); ball && !ball->Enabled()) ball->StartFall();
    co_await eng::Seconds(kBeforePushOut);

    std::vector<eng::Ref<Ball>> remembered;
    if (eng::Object* container = engine().Find(kBoardBallsName))
        for (const auto& child : container->ChildrenOwned())
            if (Ball* ball = Ball::Of(child.get())) remembered.emplace_back(ball);
    for (const eng::Ref<Ball>& ball : remembered)
        if (ball) ball->StartFall();

    double emptySince = -1;
    while (LevelData::LimitAmount() > 0) {
        eng::Object* slotObject = engine().Find(Square::kNextSlot);
        eng::Ref<Square> slot = slotObject ? slotObject->Get<Square>() : nullptr;
        if (!slot) {
            eng::Log::Error(
                "Win sequence: there is no next launcher slot; the remaining moves are not pushed out.");
            break;
        }
        if (!slot->Busy()) {
            const double now = engine().clock().Time();
            if (emptySince < 0) emptySince = now;
            if (now - emptySince >= kDealStall) {
                eng::Log::Error(
                    "Win sequence: the launcher dealt no bubble; the remaining moves are not pushed out.");
                break;
            }
            co_await eng::NextFrame();
            continue;
        }
        emptySince = -1;
        co_await eng::Seconds(kPushOutGap);
        // The slot is read again after the wait: only a bubble still waiting there is pushed out.
        if (Ball* ball = slot ? slot->Busy() : nullptr) {
            LevelData::LimitAmount(LevelData::LimitAmount() - 1);
            slot->Busy(nullptr);
            PushOut(*ball, kBallTag);
        }
        co_await eng::NextFrame();
    }

    for (const eng::Ref<Ball>& ball : remembered)
        if (ball) ball->StartFall();

    for (;;) {
        for (eng::Object* o : engine().FindWithTag(kBallTag))
            if (Ball* ball = Ball::Of(o); ball && !ball->falling) PushOut(*ball, kDestroyTag);
        if (engine().FindWithTag(kBallTag).empty()) break;
        co_await eng::Seconds(kSweepGap);
    }
    co_await eng::Seconds(kBeforeResult);

    GameStatus(GameState::WinBanner);
    sounds::Play(&SoundBase::aplauds);
    eng::Store& store = engine().store();
    store.SetInt(session_keys::kWon, 1);
    if (const mainscript* session = mainscript::Instance.Get()) {
        const std::string starsKey = session_keys::StarsKey(session->currentLevel);
        if (store.GetInt(starsKey) < session->stars) store.SetInt(starsKey, session->stars);
        const std::string scoreKey = session_keys::ScoreKey(session->currentLevel);
        if (store.GetInt(scoreKey) < mainscript::Score()) store.SetInt(scoreKey, mainscript::Score());
    }
    store.Save();
    ShowLevelCleared(engine(), false);
    GameStatus(GameState::WinMenu);
}
