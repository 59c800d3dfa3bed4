// Ball, shot role: the launcher bubble's release check, the launch, and the out-of-field rules.

#include <algorithm>
#include <cmath>

#include "board/ball.h"
#include "board/creator_ball.h"
#include "board/level_data.h"
#include "board/square.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "play/shot_release.h"
#include "play/shot_turn.h"
#include "progress/init_script.h"
#include "sound/sound_base.h"

namespace {
// The release band: a release at or above this height launches nothing (the lower edge is the
// session's lowerLineAngle).
constexpr float kHighestRelease = 6.0f;
// The launch pushes with this many times the offset to the aim point, for one physics step.
constexpr float kLaunchForce = 10.0f;
// Out of the field: removed below, stopped or destroyed above.
constexpr float kLowestY = -7.0f;
constexpr float kHighestY = 10.0f;
// An aim point closer to the launch bubble than this gives no direction; such a shot goes straight up.
constexpr float kMinAimDistance = 0.01f;
// Aim points farther than this are brought in along their direction (the push stays finite).
constexpr float kMaxAimDistance = 100.0f;
// The extra shots of a TRIPLE bubble follow aim lines 1 and 2, in row 1 of the colour rule.
constexpr int kExtraLines[] = {1, 2};
constexpr int kLauncherRow = 1;

// The offset from the launch bubble at `from` to the point the shot flies towards: the offset to `aim`
// when it is finite and of a usable length, straight up when it gives no direction, so that no shot ever
// starts without a velocity (it would sit at the launcher and never end its turn).
eng::Vec2 LaunchOffset(eng::Vec2 from, eng::Vec2 aim) {
    constexpr eng::Vec2 kStraightUp{0, 1};
    eng::Vec2 offset = aim - from;
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) return kStraightUp;
    const float largest = std::max(std::abs(offset.x), std::abs(offset.y));
    if (largest < kMinAimDistance) return kStraightUp;
    if (largest > kMaxAimDistance) offset = offset * (kMaxAimDistance / largest);
    return offset;
}

eng::Rigidbody* BodyOf(Ball& ball) {
    eng::Rigidbody* body = ball.object().Get<eng::Rigidbody>();
    return body ? body : ball.object().Add<eng::Rigidbody>();
}

// A flying bubble passes through what it does not stop at; only the contact rule decides.
void MakeTriggers(Ball& ball) {
    if (eng::BoxCollider* box = ball.Box()) box->SetTrigger(true);
    if (eng::CircleCollider* circle = ball.Circle()) circle->SetTrigger(true);
}
}  // namespace

void Ball::Awake() {
    dropTarget = object().Position();
    if (const mainscript* session = mainscript::Instance.Get()) {
        bottomBorder = session->bottomBorder;
        leftBorder = session->leftBorder;
        rightBorder = session->rightBorder;
        isPaused = session->isPaused;
    }
}

void Ball::Update() {
    const float y = Position().y;
    if (y < kLowestY) {
        shot_turn::EndWithoutLanding(*this);
        engine().Destroy(&object());
        return;
    }
    mainscript* session = mainscript::Instance.Get();
    if (y > kHighestY && session && !findMesh) {
        const eng::Object* container = session->Balls.Get();
        const eng::Object* first = container ? container->Child(0) : nullptr;
        if (first && first->Position().y < y) {
            StopBall(true);
        } else if (container && !first) {
            shot_turn::EndWithoutLanding(*this);
            destroy();
        }
        return;
    }

    // Read every frame, so that a press beginning over a widget is seen even while this bubble waits.
    const shot_release::Release release = shot_release::ThisFrame(engine());
    if (!release.released) return;
    if (launched || setTarget || !newBall || !session || session->newBall2) return;
    const GameState state = GameEvent::Status();
    if (state != GameState::Playing && state != GameState::WaitForTarget2) return;
    // Written so that a point that is not a number (no camera can make one, a script could) is refused.
    const bool inBand = release.world.y > session->lowerLineAngle && release.world.y < kHighestRelease;
    if (!inBand || !std::isfinite(release.world.x)) return;
    StartBall(release.world, session->BallOnLine[0].Get(), session->touchTheBorder[0], true);
}

void Ball::StartBall(eng::Vec2 worldPos, Ball* targetBall_, bool touchTheBorder_, bool loseMove) {
    mainscript* session = mainscript::Instance.Get();
    if (GameEvent::Status() != GameState::WinProccess) GameEvent::SetStatus(GameState::BlockedGame);
    if (loseMove) LevelData::LimitAmount(LevelData::LimitAmount() - 1);
    if (session) {
        if (const Square* launch = session->boxCatapult ? session->boxCatapult->Get<Square>() : nullptr)
            if (eng::Object* effect = launch->aim_boost_effect.Get()) effect->SetActive(false);
        session->destroyingBalls.Clear();
        // A bubble pushed out after a win is no shot of a turn.
        if (GameEvent::Status() != GameState::WinProccess) session->AddTurnShot(this);
    }
    touchTheBorder = touchTheBorder_;
    targetBall = targetBall_;
    NotSorting = false;
    OnThrew.Invoke();

    if (PowerUp() == Powerups::TRIPLE && session && session->lauchingBall == this)
        if (creatorBall* board = creatorBall::Instance.Get())
            for (int line : kExtraLines) {
                Ball* extra = board->createBall(Position(), ItemColor::random, false, kLauncherRow, nullptr);
                if (!extra) continue;
                extra->num = line;
                extra->SetupBall(true, kLauncherRow, itemKind);
                extra->SetKind(itemKind);
                extra->newBall = true;
                extra->PowerUp(PowerUp());
                if (eng::CircleCollider* circle = extra->Circle()) circle->SetEnabled(false);
                extra->StartBall(session->collidingPoints[line], session->BallOnLine[line].Get(),
                                 session->touchTheBorder[line], false);
            }

    const eng::Vec2 position = Position();
    const eng::Vec2 aim =
        position +
        LaunchOffset(position, (targetBall_ && !touchTheBorder_) ? targetBall_->Position() : worldPos);
    launched = true;
    sounds::PlayFrom(&SoundBase::swish, 0);
    mTouchOffsetX = aim.x - position.x;
    mTouchOffsetY = aim.y - position.y;
    const float angle = std::atan2(mTouchOffsetY, mTouchOffsetX);
    xOffset = std::cos(angle);
    yOffset = std::sin(angle);
    speed = {xOffset, yOffset};

    MakeTriggers(*this);
    if (eng::CircleCollider* circle = Circle()) circle->SetEnabled(true);
    target = aim;
    setTarget = true;
    startTime = engine().clock().Time();
    dropTarget = position;
    if (InitScript* inventory = InitScript::Instance.Get()) inventory->BoostActivated = false;
    if (session) {
        session->newBall = &object();
        session->newBall2 = &object();
    }
    eng::Rigidbody* body = BodyOf(*this);
    body->SetVelocity({0, 0});
    startPos = position;
    body->AddForce((target - position) * kLaunchForce);
    StartRoutine(DetectSquare(speed));
}
