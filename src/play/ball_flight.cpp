// Ball, shot role: the flight step — the jump onto a chosen cell, speed control, the floor and the side
// walls — and the cell colliders opened ahead of the shot.

#include <algorithm>

#include "board/ball.h"
#include "board/board_layers.h"
#include "board/square.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "play/shot_turn.h"

namespace {
// Speed limits of a shot, world units per second; a rising shot keeps at least kMinRise upwards.
constexpr float kMaxSpeed = 20.0f;
constexpr float kMinSpeed = 15.0f;
constexpr float kSlowRise = 1.5f;
constexpr float kMinRise = 1.7f;
// Speed of a shot homing on its predicted bubble after a wall (the next speed control raises it).
constexpr float kHomingSpeed = 10.0f;
// DetectSquare: rays this long, from the centre and this far to either side, this often.
constexpr float kRayLength = 10000.0f;
constexpr float kRaySide = 0.3f;
constexpr double kDetectPeriod = 0.2;

// A settled shot is a board bubble like the others: solid, on the layer "Ball", box only.
void Settle(Ball& ball) {
    eng::Object& o = ball.object();
    o.SetLayer(board_layers::kBall);
    if (eng::BoxCollider* box = ball.Box()) box->SetTrigger(false);
    if (eng::CircleCollider* circle = ball.Circle()) {
        circle->SetTrigger(false);
        circle->SetEnabled(false);
    }
}
}  // namespace

void Ball::FixedUpdate() {
    if (GameEvent::Status() == GameState::GameOver) return;
    mainscript* session = mainscript::Instance.Get();
    if (stopedBall) {
        object().SetPosition(meshPos);
        stopedBall = false;
        if (newBall) {
            Settle(*this);
            if (session) session->checkBall = &object();
            SetEnabled(false);
        }
    }
    if (!setTarget) return;
    eng::Rigidbody* body = object().Get<eng::Rigidbody>();
    const bool pastDropDown = !session || engine().clock().Time() > session->dropDownTime;
    if (body && Position() != target && !isPaused && pastDropDown) {
        eng::Vec2 v = body->Velocity();
        const float s = v.Length();
        if (s > kMaxSpeed)
            v = v * (kMaxSpeed / s);
        else if (s > 0 && s < kMinSpeed)
            v = v * (kMinSpeed / s);
        if (v.y > 0 && v.y < kSlowRise) v.y = kMinRise;
        body->SetVelocity(v);
    }
    triggerEnter();
}

void Ball::triggerEnter() {
    const eng::Vec2 p = Position();
    if (p.y <= bottomBorder && target.y < 0 && GameEvent::Status() != GameState::WinProccess) {
        SetExplEffectPositionAndRotation();
        StopBall(false);
        // It stays where it stopped and never lands: the turn goes back to the player.
        shot_turn::EndWithoutLanding(*this);
        return;
    }
    if (p.x <= leftBorder && target.x < 0) SwitchVelocity();
    if (p.x >= rightBorder && target.x > 0) SwitchVelocity();
}

void Ball::SwitchVelocity() {
    target = {-target.x, target.y};
    eng::Rigidbody* body = object().Get<eng::Rigidbody>();
    if (body) {
        const eng::Vec2 v = body->Velocity();
        body->SetVelocity({-v.x, v.y});
    }
    const Ball* aimed = targetBall.Get();
    if (!touchTheBorder || !aimed) return;
    target = aimed->Position();
    if (body) body->SetVelocity((target - Position()).Normalized() * kHomingSpeed);
}

eng::Routine Ball::DetectSquare(eng::Vec2 dir) {
    const uint32_t ballMask = board_layers::LayerMask(engine(), board_layers::kBall);
    while (target != eng::Vec2{}) {
        eng::PhysicsWorld* world = engine().Get<eng::PhysicsWorld>();
        if (!world) co_return;
        if (const eng::Rigidbody* body = object().Get<eng::Rigidbody>();
            body && body->Velocity() != eng::Vec2{})
            dir = body->Velocity();
        const eng::Vec2 d = dir.Normalized();
        if (d != eng::Vec2{}) {
            const eng::Vec2 centre = Position();
            const eng::Vec2 side{d.y * kRaySide, -d.x * kRaySide};
            std::vector<eng::RaycastHit> hits;
            for (const eng::Vec2 origin : {centre, centre + side, centre - side}) {
                std::vector<eng::RaycastHit> found = world->RaycastAll(origin, d, kRayLength, ballMask);
                hits.insert(hits.end(), found.begin(), found.end());
            }
            std::sort(hits.begin(), hits.end(), [centre](const eng::RaycastHit& a, const eng::RaycastHit& b) {
                return eng::Vec2::Distance(a.point, centre) < eng::Vec2::Distance(b.point, centre);
            });
            for (const eng::RaycastHit& hit : hits) {
                const Ball* ahead = Of(hit.object.Get());
                if (!ahead) continue;
                if (Square* cell = ahead->square.Get()) cell->EnableMeshesAround();
                break;
            }
        }
        co_await eng::Seconds(kDetectPeriod);
    }
}
