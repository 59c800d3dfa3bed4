// LauncherSlot: moving bubbles up the launcher queue, dealing new ones, letting go of those that left.
#include "play/launcher_slot.h"

#include "board/ball.h"
#include "board/level_data.h"
#include "board/square.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "play/boost_variables.h"
#include "play/bouncer.h"
#include "play/game_event.h"
#include "play/mainscript.h"

namespace {

void SetOrder(Ball& ball, int order) {
    if (eng::SpriteRenderer* picture = ball.Picture()) picture->sortingOrder = order;
}

void RaiseOrder(Ball& ball, int by) {
    if (eng::SpriteRenderer* picture = ball.Picture()) picture->sortingOrder += by;
}

// Moves the bubble through its bouncer when it has one, otherwise places it on the slot at once.
// In the second case `readyOnArrival` has no effect.
void MoveTo(Ball& ball, const Square& slot, bool readyOnArrival) {
    if (bouncer* mover = ball.object().Get<bouncer>())
        mover->bounceToCatapult(slot.object().Position(), readyOnArrival);
    else
        ball.object().SetPosition(slot.object().Position());
}

bool Is(const Square& slot, const char* name) {
    return slot.thisName == name;
}

}  // namespace

Square* SlotSquare(const eng::Ref<eng::Object>& slotObject) {
    const eng::Object* o = slotObject.Get();
    return o ? o->Get<Square>() : nullptr;
}

// Each slot pulls from the one behind it, and only when empty. Letting go comes first, so a slot
// whose bubble has just left can be refilled in the same frame.
void LauncherSlot::Update() {
    if (Square::waitForAnim) return;
    Square* slot = object().Get<Square>();
    mainscript* session = mainscript::Instance.Get();
    if (!slot || !session) return;
    LetGo(*slot);
    if (slot->Busy()) return;
    if (Is(*slot, Square::kLaunchSlot))
        FillLaunchSlot(*slot, *session);
    else if (Is(*slot, Square::kNextSlot))
        FillNextSlot(*slot, *session);
    else if (Is(*slot, Square::kThirdSlot))
        FillThirdSlot(*slot, *session);
}

void LauncherSlot::LetGo(Square& slot) {
    const Ball* held = slot.Busy();
    if (!held) return;
    const float away = eng::Vec2::Distance(held->Position(), slot.object().Position());
    if ((Is(slot, Square::kLaunchSlot) && held->setTarget) ||
        (Is(slot, Square::kThirdSlot) && away > kThirdLetGo) ||
        (Is(slot, Square::kNextSlot) && away > kNextLetGo))
        slot.Busy(nullptr);
}

void LauncherSlot::FillLaunchSlot(Square& slot, mainscript& session) {
    Square* next = SlotSquare(session.boxSecond);
    Ball* ball = next ? next->Busy() : nullptr;
    // Moving up needs Playing itself, while the two slots behind also deal in some other states.
    // They can therefore be full while the launch slot stays empty.
    if (!ball || GameEvent::Status() != GameState::Playing) return;
    MoveTo(*ball, slot, true);
    // Adds to the order the bubble already has: one that arrives with order 1 is drawn at 11.
    RaiseOrder(*ball, kLaunchOrderRaise);
    // Held without adoption (the bubble keeps NotSorting); the setter makes it the lauchingBall.
    slot.Busy(ball);
    if (eng::Object* effect = slot.aim_boost_effect.Get()) effect->SetActive(false);
    // Without this both slots would hold the same bubble, and the next slot would not see itself
    // as empty and refill.
    next->Busy(nullptr);
    // Comes after the slot has taken the bubble, because the recolouring works on the bubble the
    // launch slot holds.
    session.SetColorsForNewBall();
}

void LauncherSlot::FillNextSlot(Square& slot, mainscript& session) {
    const GameState state = GameEvent::Status();
    const int32_t moves = LevelData::LimitAmount();
    // With the boost the next slot takes its bubble from the third slot and deals none itself,
    // even when the third is empty. The state and the moves left are not checked on this path.
    if (BoostVariables::ExtraSwitchBallsBoost) {
        Square* third = SlotSquare(session.boxFirst);
        Ball* ball = third ? third->Busy() : nullptr;
        if (!ball) return;
        MoveTo(*ball, slot, false);
        slot.Busy(ball);
        SetOrder(*ball, kNextOrder);
        third->Busy(nullptr);
        return;
    }
    const bool playing = state == GameState::Playing || state == GameState::WaitForTarget2;
    const bool finishing = state == GameState::WinProccess || state == GameState::PrePlayBanner;
    // In play one move is left to the launch slot: with 1 move left nothing is dealt here, with 2
    // a bubble is. At the end of the level a single remaining move is enough.
    if (!((playing && moves > 1) || (finishing && moves > 0))) return;
    eng::Object* dealt = session.createFirstBall(slot.object().Position());
    Ball* ball = Ball::Of(dealt);
    // The slot stays empty when no bubble was made, so the next frame tries again.
    if (!ball) return;
    ball->NotSorting = true;
    slot.Busy(ball);
}

void LauncherSlot::FillThirdSlot(Square& slot, mainscript& session) {
    if (!BoostVariables::ExtraSwitchBallsBoost) return;
    // The flag makes this happen once per slot; later frames leave the first child as it is.
    if (!slot.enabledWheel) {
        if (eng::Object* decoration = slot.object().Child(0)) decoration->SetActive(true);
        slot.enabledWheel = true;
    }
    const GameState state = GameEvent::Status();
    const int32_t moves = LevelData::LimitAmount();
    const bool playing = state == GameState::Playing || state == GameState::WaitForTarget2;
    // One move stricter in play than the next slot, as two bubbles stand ahead: 2 moves left deal
    // nothing, 3 do. Unlike the next slot, this one does not deal during PrePlayBanner.
    if (!((playing && moves > 2) || (state == GameState::WinProccess && moves > 0))) return;
    Ball* ball = Ball::Of(session.createFirstBall(slot.object().Position()));
    if (!ball) return;
    ball->NotSorting = true;
    SetOrder(*ball, kThirdOrder);
    slot.Busy(ball);
}
