// Ball, shot role: the contact rule that decides which touch stops a shot, and the stop itself.

#include <string>

#include "board/ball.h"
#include "board/creator_ball.h"
#include "board/square.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "play/shot_turn.h"
#include "sound/sound_base.h"

namespace {
constexpr const char* kTopBorderName = "TopBorder";
constexpr const char* kBlackHoleTag = "black_hole";
// The box of a stopped shot.
constexpr float kStoppedBox = 0.6f;
constexpr int kLines = 3;

int Line(int num) {
    return num < 0 ? 0 : (num >= kLines ? kLines - 1 : num);
}
}  // namespace

void Ball::OnTriggerEnter(const eng::Contact& contact) {
    OnCollisionEnter(contact);
}

void Ball::OnCollisionEnter(const eng::Contact& contact) {
    // Only a shot in flight reacts; settled bubbles hear about contacts too and ignore them.
    if (!setTarget) return;
    eng::Object* other = contact.other.Get();
    if (!other) return;
    mainscript* session = mainscript::Instance.Get();
    const bool topCellPredicted = session && session->reverseMesh[0];
    if (other->Name().find("ball") != std::string::npos && !topCellPredicted) {
        Ball* touched = Of(other);
        // Launcher bubbles and other shots run their own logic: they are passed by.
        if (touched && touched->Enabled()) return;
        if (other->Tag() == kBlackHoleTag && GameEvent::Status() == GameState::Playing) {
            sounds::Play(&SoundBase::black_hole);
            // The shot is gone: the turn goes back to the player instead of waiting for a landing.
            shot_turn::EndWithoutLanding(*this);
            if (session) session->DestroySingle(&object());
            return;
        }
        if (targetBall && targetBall.Get() != touched) return;
        StopBall(true, other);
        return;
    }
    if (other->Name() == kTopBorderName && !findMesh) StopBall(true);
}

void Ball::StopBall(bool pulltoMesh, eng::Object* otherBall) {
    mainscript* session = mainscript::Instance.Get();
    const int line = Line(num);
    launched = true;
    if (session) session->latestLaunchedBall = this;
    mainscript::lastBall = Position();

    if (creatorBall* board = creatorBall::Instance.Get()) {
        Square* around = nullptr;
        if (const Ball* predicted = session ? session->BallOnLine[line].Get() : nullptr)
            around = predicted->square.Get();
        else if (const Ball* touched = Of(otherBall))
            around = touched->square.Get();
        if (around) board->EnableGridCollidersAroundSquare(around);
    }

    setTarget = false;
    target = {};
    if (eng::Rigidbody* body = object().Get<eng::Rigidbody>()) body->SetVelocity({0, 0});
    findMesh = true;
    if (eng::BoxCollider* box = Box()) {
        box->SetOffset({0, 0});
        box->SetSize({kStoppedBox, kStoppedBox});
    }
    if (pulltoMesh) StartRoutine(pullToMesh(eng::Ref<eng::Object>(otherBall), Callback{}));
    if (session) session->reverseMesh[line].Reset();
}
