// mainscript: the shot's bookkeeping in the session controller — the swap of the two front launcher
// bubbles and the dealing of new launcher bubbles.
#include <utility>

#include "board/ball.h"
#include "board/creator_ball.h"
#include "board/level_data.h"
#include "board/square.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "play/bouncer.h"
#include "play/game_event.h"
#include "play/launcher_slot.h"
#include "play/mainscript.h"
#include "sound/sound_base.h"

eng::Vec2 mainscript::lastBall{};

namespace {
constexpr const char* kBoardBuilderName = "Creator";
// Launcher bubbles are dealt in row 1 of the launcher colour rule.
constexpr int kLauncherRow = 1;

void SwapOrders(Ball& a, Ball& b) {
    eng::SpriteRenderer* pa = a.Picture();
    eng::SpriteRenderer* pb = b.Picture();
    if (pa && pb) std::swap(pa->sortingOrder, pb->sortingOrder);
}
}  // namespace

void mainscript::ChangeBoost() {
    // A swap already running, or one the player may not make now, changes nothing.
    if (Square::waitForAnim) return;
    if (GameEvent::Status() != GameState::Playing || LevelData::LimitAmount() <= 1) return;
    Square* launch = SlotSquare(boxCatapult);
    Square* next = SlotSquare(boxSecond);
    Ball* front = launch ? launch->Busy() : nullptr;
    Ball* waiting = next ? next->Busy() : nullptr;
    if (!front || !waiting || front->launched || front->setTarget) return;
    if (front->PowerUp() != Powerups::NONE) return;

    if (eng::Object* effect = launch->aim_boost_effect.Get()) effect->SetActive(false);
    sounds::PlayFrom(&SoundBase::swish, 0);
    Square::waitForAnim = true;
    SwapOrders(*front, *waiting);
    front->newBall = false;

    eng::TweenManager& tweens = engine().tweens();
    tweens.KillAll(&front->object());
    tweens.KillAll(&waiting->object());
    eng::Ref<bouncer> arriving(waiting->object().Get<bouncer>());
    tweens.Move(&waiting->object(), launch->object().Position(), bouncer::kMoveTime, eng::Ease::Linear)
        .OnComplete([arriving] {
            if (bouncer* b = arriving.Get()) b->newBall();
        });
    tweens.Move(&front->object(), next->object().Position(), bouncer::kMoveTime, eng::Ease::Linear);

    next->Busy(front);
    launch->Busy(waiting);
}

eng::Object* mainscript::createFirstBall(eng::Vec2 position) {
    eng::Object* creator = engine().Find(kBoardBuilderName);
    creatorBall* board = creator ? creator->Get<creatorBall>() : creatorBall::Instance.Get();
    if (!board) {
        eng::Log::Error("No launcher bubble is dealt: the game scene has no board builder \"{}\"",
                        kBoardBuilderName);
        return nullptr;
    }
    Ball* ball = board->createBall(position, ItemColor::random, true, kLauncherRow, nullptr);
    if (!ball) return nullptr;
    // Launcher bubbles push nothing: a swap moves two of them through each other, and a shot passes
    // through the bubbles it is not aimed at.
    if (eng::BoxCollider* box = ball->Box()) box->SetTrigger(true);
    if (eng::CircleCollider* circle = ball->Circle()) circle->SetTrigger(true);
    ball->dropTarget = position;
    if (bouncer* mover = ball->object().Get<bouncer>()) mover->targetPrepare = position;
    return &ball->object();
}
