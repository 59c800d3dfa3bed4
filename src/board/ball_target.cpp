// Ball, freed-pet role: the flight of a rescued pet to the goal icon, which counts the rescue.

#include "board/ball.h"
#include "board/board_session.h"
#include "board/cub.h"
#include "board/fly_curve.h"
#include "board/level_data.h"
#include "engine/core/engine.h"

namespace {
constexpr const char* kTargetIconName = "Target_Icon";
// The pet reaches the icon after kArrive seconds, dips kDip below its start on the way, and is removed
// after kRemove seconds; it turns kSpinPerFrame degrees every frame.
constexpr float kArrive = 0.5f;
constexpr float kDipTime = 0.2f;
constexpr float kDip = 1.0f;
constexpr float kRemove = 0.6f;
constexpr float kSpinPerFrame = 10.0f;
}  // namespace

void Ball::FlyToTarget() {
    if (flyStarted_) return;
    flyStarted_ = true;
    const eng::Vec2 start = Position();
    if (Type() == ItemTypes::Cub) {
        Cub::heroColor = Color();
        if (const BoardSession* session = BoardSession::Current())
            engine().Instantiate(session->cubPrefab, start);
        if (eng::Object* gui = cubGui.Get()) gui->SetActive(true);
    }
    const eng::Object* icon = engine().Find(kTargetIconName);
    if (!LevelData::CheckTargetComplete()) LevelData::AddTargetCount(1);
    StartRoutine(FlyToTargetRoutine(start, icon ? icon->Position() : start));
}

eng::Routine Ball::FlyToTargetRoutine(eng::Vec2 start, eng::Vec2 icon) {
    const std::vector<FlyCurveKey> xCurve{{0, start.x}, {kArrive, icon.x}};
    const std::vector<FlyCurveKey> yCurve{{0, start.y}, {kDipTime, start.y - kDip}, {kArrive, icon.y}};
    const double startTime = engine().clock().Time();
    for (;;) {
        const float t = static_cast<float>(engine().clock().Time() - startTime);
        object().SetPosition({EvaluateFlyCurve(xCurve, t), EvaluateFlyCurve(yCurve, t)});
        object().SetRotation(object().Rotation() + kSpinPerFrame);
        if (t >= kRemove) {
            engine().Destroy(&object());
            co_return;
        }
        co_await eng::NextFrame();
    }
}
