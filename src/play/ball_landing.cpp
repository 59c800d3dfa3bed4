// Ball, shot role: the cell search and snap of a stopped shot, and the hand-over to the board rules.

#include "board/ball.h"
#include "board/board_layers.h"
#include "board/creator_ball.h"
#include "board/square.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "play/bouncer.h"
#include "play/mainscript.h"
#include "play/shot_turn.h"

namespace {
// The search first looks right at the centre, then in a circle that widens by kSearchStep every physics
// step until a free cell is found. It never widens past the width of the board (eleven cells of 0.67):
// a cell farther away is no landing place for this shot, which is then handed back as a miss.
constexpr float kCentreRadius = 0.1f;
constexpr float kSearchStep = 0.2f;
constexpr float kMaxSearchRadius = 7.5f;
// The cell colliders opened for the landing are switched off this long after the hand-over.
constexpr double kCollidersOffAfter = 0.5;
constexpr int kLines = 3;
}  // namespace

eng::Routine Ball::pullToMesh(eng::Ref<eng::Object>, Callback callback) {
    float radius = kSearchStep;
    eng::Ref<Square> chosen;
    if (const creatorBall* board = creatorBall::Instance.Get())
        if (eng::Object* container = board->Meshes.Get()) object().SetParent(container, true);
    if (eng::Rigidbody* body = object().Get<eng::Rigidbody>()) {
        // Disabled at once, so that the colliders sit on a static body from the next step on.
        body->SetEnabled(false);
        engine().Destroy(body);
    }
    co_await eng::NextPhysicsStep();
    dropTarget = Position();

    const uint32_t meshMask = board_layers::LayerMask(engine(), board_layers::kMesh);
    std::vector<eng::Ref<eng::Collider>> hits;
    while (findMesh) {
        if (eng::PhysicsWorld* world = engine().Get<eng::PhysicsWorld>()) {
            world->SyncTransforms();
            world->OverlapCircle(Position(), kCentreRadius, meshMask, hits);
            for (const eng::Ref<eng::Collider>& hit : hits)
                if (hit) chosen = SetMesh(&hit->object(), chosen.Get());
            if (findMesh) {
                world->OverlapCircle(Position(), radius, meshMask, hits);
                for (const eng::Ref<eng::Collider>& hit : hits)
                    if (hit) chosen = SetMesh(&hit->object(), chosen.Get());
            }
        }
        if (Square* cell = chosen.Get()) {
            cell->Busy(this);
            if (bouncer* mover = object().Get<bouncer>()) mover->offset = cell->offset;
        }
        if (findMesh) radius += kSearchStep;
        if (findMesh && radius > kMaxSearchRadius) {
            findMesh = false;
            eng::Log::Warning("A shot at ({:.2f}, {:.2f}) found no free cell within {} units; it is a miss",
                              Position().x, Position().y, kMaxSearchRadius);
            shot_turn::EndAsMiss(*this);
            co_return;
        }
        co_await eng::NextPhysicsStep();
    }

    mainscript* session = mainscript::Instance.Get();
    if (session) session->connectNearBallsGlobal();
    if (chosen && session) {
        session->animTable.clear();
        PlayHitAnim(Position());
    }
    AfterStopBall();
    co_await eng::Seconds(kCollidersOffAfter);
    if (creatorBall* board = creatorBall::Instance.Get()) board->OffGridColliders();
    if (callback) callback();
}

Square* Ball::SetMesh(eng::Object* candidate, Square* chosen) {
    Square* cell = candidate ? candidate->Get<Square>() : nullptr;
    if (!cell) {
        // Something on the cell layer that is not a cell swallows the shot; the turn goes back to the player.
        shot_turn::EndWithoutLanding(*this);
        if (mainscript* session = mainscript::Instance.Get()) session->DestroySingle(&object());
        return chosen;
    }
    if (cell->Busy()) return chosen;
    stopedBall = true;
    findMesh = false;
    const eng::Vec2 at = cell->object().Position();
    if (meshPos.y <= at.y) {
        meshPos = at;
        return cell;
    }
    return chosen;
}

void Ball::AfterStopBall() {
    DestroyMatchColors();
    // The shot is matched again only after a power-up has changed the board; without one the second
    // matching would repeat the first (a second burst sequence and detachment pass for the same turn).
    bool powerUpNear = PowerUp() != Powerups::NONE;
    if (Type() == ItemTypes::Simple)
        for (const eng::Ref<Ball>& near : nearBalls)
            if (const Ball* b = near.Get();
                b && b != this && b->Type() == ItemTypes::Extra && !b->Destroyed())
                powerUpNear = true;
    eng::Ref<Ball> self(this);
    ExecutPowerupsAround([self, powerUpNear] {
        if (Ball* shot = self.Get(); shot && powerUpNear) shot->DestroyMatchColors();
    });
    if (Type() == ItemTypes::Simple) CheckNearBreakable();
    if (mainscript* session = mainscript::Instance.Get())
        session->BallOnLine[num < 0 || num >= kLines ? 0 : num].Reset();
    newBall = false;
}

void Ball::ExecutPowerupsAround(Callback callback) {
    eng::Ref<Ball> self(this);
    ExecutePowerup([self, callback] {
        Ball* shot = self.Get();
        if (!shot) return;
        if (shot->Type() != ItemTypes::Simple) {
            if (callback) callback();
            return;
        }
        std::vector<eng::Ref<Ball>> carriers;
        for (const eng::Ref<Ball>& near : shot->nearBalls)
            if (const Ball* b = near.Get();
                b && b != shot && b->Type() == ItemTypes::Extra && !b->Destroyed())
                carriers.push_back(near);
        if (carriers.empty()) {
            if (callback) callback();
            return;
        }
        for (const eng::Ref<Ball>& carrier : carriers)
            if (Ball* b = carrier.Get()) b->ExecutePowerup(callback);
    });
}
