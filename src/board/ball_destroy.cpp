// Ball, bursting role: what bursting one bubble means for each item type, and breakable shells.

#include <algorithm>

#include "board/ball.h"
#include "board/board_layers.h"
#include "board/board_session.h"
#include "board/color_manager.h"
#include "board/level_data.h"
#include "core/session_status.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"

namespace {
// A landed shot opens the shells this close to it.
constexpr float kShellRadius = 1.0f;
}  // namespace

// Bursts the bubble, or only opens or shows it if its kind resists. Once destroyStarted is set,
// further calls return at once and do not run their callback.
void Ball::destroy(bool destroyAnyway, std::vector<Powerups> disablePower, Callback callback) {
    if (destroyStarted) return;
    auto done = [&callback] {
        if (callback) callback();
    };
    if (Color() == ItemColor::Unbreakable && !destroyAnyway) {
        ShowPicture(true);
        done();
        return;
    }
    // A shell with something inside loses one layer and stays on the board. destroyStarted remains
    // false, so a later hit can act on it again; with appearBallAfterDestroyNum at 0 it pops
    // below.
    if (Type() == ItemTypes::Breakable && itemKind->appearBallAfterDestroyNum >= 1 && !destroyAnyway) {
        Destroyed(false);
        OpenBreakableBall();
        done();
        return;
    }
    // Set before the event and the power-up run, so a call that comes back to this bubble from
    // them ends at the guard above.
    destroyStarted = true;
    Destroyed(true);

    if (isTarget && LevelData::IsTargetCubs()) {
        // Destroyed(true) has just hidden the picture, but the target must be seen while it flies.
        ShowPicture(true);
        FlyToTarget();
        done();
        return;
    }

    // It pops.
    eng::Object& o = object();
    if (eng::CircleCollider* circle = Circle()) circle->SetEnabled(false);
    if (eng::BoxCollider* box = Box()) box->SetEnabled(false);
    // A prefix test: "ball12" matches, "Ball" and "myball" do not.
    if (o.Name().rfind("ball", 0) == 0) o.SetLayer(0);
    BoardSession* session = BoardSession::Current();
    if (session) session->bounceCounter = 0;
    OnBallDestroyed.Invoke(Color());
    const bool winning = session_status::Get() == GameState::WinProccess;
    if (!disableBasicExplosion && !winning) SetExplEffectPositionAndRotation();
    if (session) session->destroyingBalls.Remove(this);
    const bool shellWithFollowUp = Type() == ItemTypes::Breakable && itemKind->appearBallAfterDestroyNum >= 1;
    if (itemKind && !itemKind->onDestroyEffect.empty() && !(falling && shellWithFollowUp))
        SpawnEffect(itemKind->onDestroyEffect);

    // Replaced before the popup, so the combo multiplies the win score: a combo of 3 shows three
    // times kWinScore.
    if (winning) score = kWinScore;
    PopupScore(scoreCombo * score, Position());

    if (std::find(disablePower.begin(), disablePower.end(), PowerUp()) != disablePower.end()) {
        done();
        engine().Destroy(&o);
        return;
    }
    // The power-up may finish after the bubble is gone, so the lambda holds a Ref and its own copy
    // of the callback. The callback runs before the Ref is tested, so the caller is told even
    // then.
    eng::Ref<Ball> self(this);
    ExecutePowerup([self, callback] {
        if (callback) callback();
        Ball* ball = self.Get();
        if (!ball) return;
        if (ball->PowerUp() != Powerups::NONE) ball->DestroyMatchColors();
        ball->engine().Destroy(&ball->object());
    });
}

void Ball::CheckNearBreakable() {
    eng::PhysicsWorld* world = engine().Get<eng::PhysicsWorld>();
    if (world) {
        // Brings the bodies to their objects' places first, so the query finds a shot that has
        // just been moved where it now stands.
        world->SyncTransforms();
        const std::vector<eng::Ref<eng::Collider>> hits = world->OverlapCircle(
            Position(), kShellRadius, board_layers::LayerMask(engine(), board_layers::kBall));
        BallList opened;
        for (const eng::Ref<eng::Collider>& hit : hits) {
            Ball* shell = hit ? Of(&hit->object()) : nullptr;
            if (!shell || shell->Type() != ItemTypes::Breakable || !shell->itemKind) continue;
            // The query reports shapes that touch the circle, so a shell centred 1.2 away can be
            // among the hits; the distance test drops it. The list keeps a shell with two
            // colliders from losing two layers.
            if (opened.Contains(shell) || eng::Vec2::Distance(Position(), shell->Position()) > kShellRadius)
                continue;
            opened.Add(shell);
            shell->OpenBreakableBall();
        }
    }
    if (colorBoost) destroy();
}

// Below 1 there is nothing left inside and the shell bursts. This does not loop with destroy(),
// which calls back here only when the number is at least 1.
void Ball::OpenBreakableBall() {
    if (!itemKind) return;
    if (itemKind->appearBallAfterDestroyNum < 1) {
        destroy();
        return;
    }
    const ItemKind* next = itemKind->GetNextBallAfterDestroy();
    if (!next) return;
    // A random successor has no fixed kind to set, so the choice goes to the ColorManager.
    if (next->color == ItemColor::random) {
        if (ColorManager* colors = object().Get<ColorManager>()) colors->ChangeRandomColor();
        return;
    }
    SetKind(next);
}
