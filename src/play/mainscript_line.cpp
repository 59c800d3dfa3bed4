// mainscript: the bubbles of one row and clearing them (WATER and bubbles tagged "light").

#include <utility>

#include "board/ball.h"
#include "board/ball_list.h"
#include "board/board_layers.h"
#include "board/creator_ball.h"
#include "board/square.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "play/mainscript.h"

namespace {
// The row is found along a segment this far either side of the bubble, wider than any field.
constexpr float kLineReach = 10.0f;
// The cleared cells run this many columns either side (clamped into the grid).
constexpr float kLineColumns = 10.0f;
}  // namespace

std::vector<eng::Ref<Ball>> mainscript::GetLine(Ball* ball) {
    std::vector<eng::Ref<Ball>> line;
    if (!ball) return line;
    BallList seen;
    line.emplace_back(ball);
    seen.Add(ball);
    eng::PhysicsWorld* world = engine().Get<eng::PhysicsWorld>();
    if (!world) return line;
    world->SyncTransforms();
    const eng::Vec2 c = ball->Position();
    for (const eng::RaycastHit& hit :
         world->Linecast({c.x - kLineReach, c.y}, {c.x + kLineReach, c.y},
                         board_layers::LayerMask(engine(), board_layers::kBall))) {
        Ball* other = Ball::Of(hit.object.Get());
        if (!other || seen.Contains(other)) continue;
        seen.Add(other);
        line.emplace_back(other);
    }
    return line;
}

void mainscript::DestroyLine(Ball* ball, bool waterEffect, Callback callback) {
    creatorBall* board = creatorBall::Instance.Get();
    const Square* own = ball ? ball->square.Get() : nullptr;
    if (!board || !own) {
        if (callback) callback();
        return;
    }
    std::vector<eng::Ref<Ball>> line = GetLine(ball);
    const float r = static_cast<float>(own->row);
    const float c = static_cast<float>(own->col);
    std::vector<eng::Ref<Square>> cells;
    for (Square* cell : board->GetSquares({c - kLineColumns, r}, {c + kLineColumns, r}, true))
        cells.emplace_back(cell);
    if (waterEffect) {
        StartTurnWork(WaterEffectCor(eng::Ref<Ball>(ball), std::move(cells), std::move(callback)));
        return;
    }
    ComboCount(ComboCount() + 1);
    destroyBallsArray(std::move(line), 0, false, std::move(callback));
}
