// creatorBall: the field scroll that keeps the lowest bubbles near the launcher.

#include <algorithm>
#include <limits>

#include "board/ball.h"
#include "board/board_session.h"
#include "board/creator_ball.h"
#include "core/session_status.h"
#include "engine/core/engine.h"

namespace {
// World heights the scroll works with (the launcher sits below y = 0).
constexpr double kStartWait = 0.1;
// While the top border is above this, the whole field is judged (it reaches above the screen).
constexpr float kTopHigh = 5.0f;
// Bubbles below this are too close to the launcher.
constexpr float kTooLow = -0.3f;
// A bubble at or below this needs one more row of cells below it.
constexpr float kNeedsRow = -1.3f;
// The lowest judged bubble ends here.
constexpr float kRestY = 0.2f;
// A downward move stops once the top border is this low.
constexpr float kTopStop = 6.0f;
// The move starts with this duration divisor and slows: it grows by the frame time / kSlowing each frame.
constexpr float kStartSpeed = 0.5f;
constexpr float kSlowing = 1.5f;
constexpr const char* kTopBorderName = "TopBorder";
}  // namespace

eng::RoutineHandle creatorBall::MoveLevelDown() {
    return StartRoutine(MoveLevelDownRoutine());
}

eng::Routine creatorBall::MoveLevelDownRoutine() {
    co_await eng::Seconds(kStartWait);
    levelMoving = true;
    BoardSession* session = BoardSession::Current();
    if (session) session->BlockGame(ItemColor::Unbreakable);

    eng::Ref<eng::Object> top = session ? session->TopBorder.Get() : nullptr;
    if (!top) top = engine().Find(kTopBorderName);
    const eng::Ref<eng::Object> fieldObject = field;
    const eng::Object* container = Meshes.Get();
    if (top && fieldObject && container) {
        const bool judgeAll = top->Position().y > kTopHigh;
        bool needRow = false;
        bool collected = false;
        float minY = std::numeric_limits<float>::max();
        for (size_t i = 0; i < container->ChildCount(); ++i) {
            const eng::Object* child = container->Child(i);
            const Ball* bubble = Ball::Of(child);
            if (!bubble || bubble->Destroyed() || child->Destroying()) continue;
            const float y = child->Position().y;
            if (judgeAll || y < kTooLow) {
                collected = true;
                minY = std::min(minY, y);
                if (!judgeAll) needRow = true;
            }
            if (y <= kNeedsRow) needRow = true;
        }
        if (collected) {
            if (needRow) AddMesh();
            const eng::Vec2 start = fieldObject->Position();
            const eng::Vec2 target = start + eng::Vec2{0, kRestY - minY};
            const bool downwards = target.y < start.y;
            float speed = kStartSpeed;
            const double startTime = engine().clock().Time();
            for (;;) {
                eng::Object* moving = fieldObject.Get();
                if (!moving || (downwards && top && top->Position().y <= kTopStop)) break;
                speed += engine().clock().DeltaTime() / kSlowing;
                const float progress =
                    std::min(1.0f, static_cast<float>(engine().clock().Time() - startTime) / speed);
                moving->SetPosition(eng::Vec2::Lerp(start, target, progress));
                if (progress >= 1.0f) break;
                co_await eng::NextFrame();
            }
        }
    }
    levelMoving = false;
    if (session_status::Get() == GameState::WaitForPopup) session_status::Set(GameState::PrePlayBanner);
}
