// Ball, shot role: an unused bubble pushed out of the launcher after a won level.

#include "board/ball.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "sound/sound_base.h"

namespace {
// The pushed-out bubble heads for (k, kAimHeight) with k a whole number from kAimLeft to kAimRight.
constexpr int kAimLeft = -3;
constexpr int kAimRight = 2;
constexpr float kAimHeight = 2.0f;
constexpr float kPushedBox = 0.5f;
// It is destroyed (popped and scored) this long after the push.
constexpr double kDestroyAfter = 0.6;
constexpr const char* kDestroyTag = "Destroy";
}  // namespace

void Ball::PushBallAFterWin() {
    sounds::Play(&SoundBase::bubble_cannon);
    if (eng::BoxCollider* box = Box()) {
        box->SetOffset({0, 0});
        box->SetSize({kPushedBox, kPushedBox});
        box->SetEnabled(false);
    }
    if (eng::CircleCollider* circle = Circle()) circle->SetEnabled(false);
    setTarget = true;
    startTime = engine().clock().Time();
    target = {static_cast<float>(engine().random().Range(kAimLeft, kAimRight + 1)), kAimHeight};
    if (eng::Rigidbody* body = object().Get<eng::Rigidbody>()) body->AddForce(target - dropTarget);
    object().SetTag(kDestroyTag);
    StartRoutine(WaitDestroy());
}

eng::Routine Ball::WaitDestroy() {
    co_await eng::Seconds(kDestroyAfter);
    destroy();
}
