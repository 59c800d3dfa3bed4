// Ball, shot role: the short push-back wave that runs through the bubbles around a landed shot.

#include <cmath>

#include "board/ball.h"
#include "board/board_layers.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "play/mainscript.h"

namespace {
// The wave reaches the bubbles this close to each bubble it nudges, and at most kMaxReached bubbles.
constexpr float kReach = 0.5f;
constexpr size_t kMaxReached = 50;
// A neighbour's nudge starts with this force; the nudge moves force / kDistanceDivisor away and back at
// force * kSpeedFactor (fractions of the way per second).
constexpr float kNeighbourForce = 0.15f;
constexpr float kDistanceDivisor = 10.0f;
constexpr float kSpeedFactor = 5.0f;
constexpr const char* kCenterBallTag = "centerball";

bool Reached(const mainscript& session, const Ball& ball) {
    return session.animTable.count(ball.object().Id()) > 0;
}
}  // namespace

void Ball::PlayHitAnim(eng::Vec2 newBallPos) {
    mainscript* session = mainscript::Instance.Get();
    eng::PhysicsWorld* world = engine().Get<eng::PhysicsWorld>();
    if (!session || !world) return;
    std::vector<eng::Ref<Ball>> found;
    for (const eng::Ref<eng::Collider>& hit :
         world->OverlapCircle(Position(), kReach, board_layers::LayerMask(engine(), board_layers::kBall)))
        if (Ball* ball = hit ? Of(&hit->object()) : nullptr) found.emplace_back(ball);
    for (const eng::Ref<Ball>& entry : found) {
        Ball* x = entry.Get();
        if (!x || x == this || Reached(*session, *x)) continue;
        if (session->animTable.size() >= kMaxReached) break;
        x->PlayHitAnimCorStart(newBallPos, kNeighbourForce);
    }
    if (!found.empty() && found.front() && !Reached(*session, *this))
        PlayHitAnimCorStart(found.front()->Position(), 0.0f);
}

void Ball::PlayHitAnimCorStart(eng::Vec2 newBallPos, float force) {
    if (animStarted) return;
    // The nudge's first step is taken here, before it waits, so that the wave spreading on from this
    // bubble already sees it in the table.
    animStarted = true;
    if (mainscript* session = mainscript::Instance.Get()) session->animTable[object().Id()] = &object();
    StartRoutine(PlayHitAnimCor(newBallPos, force));
    PlayHitAnim(newBallPos);
}

eng::Routine Ball::PlayHitAnimCor(eng::Vec2 newBallPos, float force) {
    // The centre bubble never moves (and keeps animStarted, so it is never nudged again).
    if (object().Tag() == kCenterBallTag) co_return;
    co_await eng::NextPhysicsStep();
    force += 1.0f / eng::Vec2::Distance(Position(), newBallPos);
    eng::Vec2 d = Position() - newBallPos;
    const eng::Object* parent = object().Parent();
    if (!parent) {
        animStarted = false;
        co_return;
    }
    // The nudge follows a rotated field.
    if (const eng::Object* field = parent->Parent()) d = d.Rotated(field->Rotation());
    const float length = d.Length();
    const eng::Vec2 start = object().LocalPosition();
    if (length > 0 && std::isfinite(length) && std::isfinite(force)) {
        d = d / length;
        const eng::Vec2 goal = start + d * (force / kDistanceDivisor);
        const float rate = force * kSpeedFactor;
        double begin = engine().clock().Time();
        for (;;) {
            co_await eng::NextFrame();
            if (falling) co_return;
            const float f = static_cast<float>(engine().clock().Time() - begin) * rate;
            object().SetLocalPosition(eng::Vec2::Lerp(start, goal, std::min(f, 1.0f)));
            if (f >= 1.0f) break;
        }
        const eng::Vec2 last = object().LocalPosition();
        begin = engine().clock().Time();
        for (;;) {
            co_await eng::NextFrame();
            if (falling) co_return;
            const float f = static_cast<float>(engine().clock().Time() - begin) * rate;
            object().SetLocalPosition(eng::Vec2::Lerp(last, start, std::min(f, 1.0f)));
            if (f >= 1.0f) break;
        }
    }
    object().SetLocalPosition(start);
    animStarted = false;
}
