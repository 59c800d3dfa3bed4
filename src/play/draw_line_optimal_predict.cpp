// DrawLineOptimal: computing one line — the cast from the launch slot, the wall bounce, the predicted
// target bubble and the predicted top cell.
#include <cmath>

#include "board/ball.h"
#include "board/board_layers.h"
#include "board/square.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/physics_world.h"
#include "play/draw_line_optimal.h"
#include "play/mainscript.h"

namespace {

// Length of the line cast from the launch slot, of the bounce vector and of the bounce ray.
constexpr float kCastLength = 100.0f;
constexpr float kBounceLength = 100.0f;
constexpr float kBounceRayLength = 1000.0f;
// Where a line that met only pass-through contacts points: this far out along the aim.
constexpr float kPassThroughReach = 10.0f;
// The bounce offsets: a right-wall contact mirrors the path; a left-wall one leaves 10 degrees flatter.
constexpr float kRightAddAngle = 180.0f;
constexpr float kLeftAddAngle = 10.0f;
// Borders on the layer "Border" that the line passes over.
constexpr const char* kGameOverBorder = "GameOverBorder";
constexpr const char* kRoundedBorder = "borderForRoundedLevels";
constexpr const char* kTopBorder = "TopBorder";

// The unsigned angle between two vectors, degrees (0 when one of them is zero).
float UnsignedAngle(eng::Vec2 a, eng::Vec2 b) {
    const float denom = a.Length() * b.Length();
    if (denom < 1e-12f) return 0;
    const float c = std::clamp(eng::Vec2::Dot(a, b) / denom, -1.0f, 1.0f);
    return std::acos(c) * eng::kRadToDeg;
}

}  // namespace

eng::Vec2 DrawLineOptimal::BounceVector(eng::Vec2 start, eng::Vec2 p, float addAngle_) {
    const eng::Vec2 back = start - p;
    const float a = p.x > 0 ? UnsignedAngle(back, {0, 1}) : UnsignedAngle(back, {0, -1});
    // Rotated() turns counter-clockwise; the bounce turns clockwise as the player sees it.
    return eng::Vec2{0, kBounceLength}.Rotated(-(a + addAngle_));
}

void DrawLineOptimal::Draw(eng::Vec2* waypoints_, int num) {
    if (num < 0 || num >= kLines) return;
    eng::Vec2 aim;
    if (!PointerWorld(aim)) {
        HideAllPoints();
        return;
    }
    mainscript* session = mainscript::Instance.Get();
    if (aim.y < (session ? session->lowerLineAngle : -2.5f)) {
        HideAllPoints();
        return;
    }
    if (num == 1) aim.x += kTripleSpread;
    if (num == 2) aim.x -= kTripleSpread;
    if (num == 0) {
        // A line that is hidden (a new press) is always drawn, even when the pointer comes down exactly
        // where it was last released.
        startAnim = aim == lastMousePos && LineShown(0);
        lastMousePos = aim;
    }

    eng::PhysicsWorld* world = engine().Get<eng::PhysicsWorld>();
    if (!world) return;
    const eng::Vec2 s = waypoints_[0];
    const eng::Vec2 d = (aim - s).Normalized();
    if (d == eng::Vec2{}) return;
    const eng::Vec2 far = s + d * kCastLength;
    const uint32_t meshMask = board_layers::LayerMask(engine(), board_layers::kMesh);
    const uint32_t ballMask = board_layers::LayerMask(engine(), board_layers::kBall);
    const int ballLayer = engine().layers().NameToLayer(board_layers::kBall);
    const int borderLayer = engine().layers().NameToLayer(board_layers::kBorder);

    for (const eng::RaycastHit& hit : world->Linecast(s, far, eng::Layers::kAll & ~meshMask)) {
        const eng::Object* other = hit.object.Get();
        if (!other) continue;
        addAngle = waypoints_[1].x < 0 ? kLeftAddAngle : kRightAddAngle;
        const std::string& name = other->Name();
        if (other->Layer() == borderLayer && name != kGameOverBorder && name != kRoundedBorder) {
            const eng::Vec2 p = hit.point;
            if (name == kTopBorder) GetReversSquare(waypoints_[1], s, num);
            if (session) {
                session->collidingPoints[num] = p;
                session->BallOnLine[num] = nullptr;
                session->touchTheBorder[num] = false;
            }
            waypoints_[1] = p;
            waypoints_[2] = BounceVector(s, p, addAngle);
            if (auto bounce = world->Raycast(p, waypoints_[2].Normalized(), kBounceRayLength, ballMask)) {
                if (session) {
                    session->BallOnLine[num] = Ball::Of(bounce->object.Get());
                    session->touchTheBorder[num] = true;
                }
                waypoints_[2] = bounce->point;
            }
            break;
        }
        if (other->Layer() == ballLayer) {
            if (session) {
                if (num == 0) session->reverseMesh[0] = nullptr;
                session->BallOnLine[num] = Ball::Of(other);
                session->touchTheBorder[num] = false;
            }
            waypoints_[1] = waypoints_[2] = hit.point;
            break;
        }
        // The launch bubble itself, the passed-over borders and anything else: look further.
        if (session) {
            session->BallOnLine[num] = nullptr;
            if (num == 0) session->reverseMesh[0] = nullptr;
            session->touchTheBorder[num] = false;
        }
        waypoints_[1] = waypoints_[2] = s + d * kPassThroughReach;
    }

    if (!startAnim) GeneratePositionsPoints(waypoints_, num);
}

void DrawLineOptimal::GetReversSquare(eng::Vec2 firstPos, eng::Vec2 endPos, int num) {
    if (num < 0 || num >= kLines) return;
    mainscript* session = mainscript::Instance.Get();
    eng::PhysicsWorld* world = engine().Get<eng::PhysicsWorld>();
    if (!session || !world) return;
    session->reverseMesh[num] = nullptr;
    const uint32_t meshMask = board_layers::LayerMask(engine(), board_layers::kMesh);
    if (meshMask == 0 || firstPos == endPos) return;
    for (const eng::RaycastHit& hit : world->Linecast(firstPos, endPos, meshMask)) {
        eng::Object* cell = hit.object.Get();
        Square* square = cell ? cell->Get<Square>() : nullptr;
        if (square && !square->Busy()) {
            session->reverseMesh[num] = square;
            return;
        }
    }
}
