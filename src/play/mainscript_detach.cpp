// mainscript: the detachment pass at the end of every turn, and the binding of bubbles to cells.

#include <algorithm>

#include "board/ball.h"
#include "board/board_layers.h"
#include "board/creator_ball.h"
#include "board/square.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "play/bouncer.h"
#include "play/game_event.h"
#include "play/mainscript.h"

namespace {
// The pass waits at least this long, and longer after large bursts (one second per 50 bubbles).
constexpr double kMinDetachWait = 0.6;
constexpr double kBubblesPerSecond = 50.0;
// A bubble whose box overlaps this circle around a cell centre is bound to the cell.
constexpr float kBindRadius = 0.1f;
constexpr double kBindWait = 0.2;
}  // namespace

void mainscript::SeekAndDestroyAloneBall() {
    detachRoutine_ = StartRoutine(SeekAndDestroyAloneBallRoutine());
}

bool mainscript::DetachmentRunning() const {
    return detachRoutine_.Running();
}

eng::Routine mainscript::SeekAndDestroyAloneBallRoutine() {
    newBall2.Reset();
    co_await eng::Seconds(std::max(kMinDetachWait, countOfPreparedToDestroy / kBubblesPerSecond));

    DropUnsupportedBalls();

    StartRoutine(BindBallsToMeshes());
    dropingDown = false;
    if (creatorBall* board = creatorBall::Instance.Get()) board->MoveLevelDown();
    co_await eng::EndOfFrame();

    newBall.Reset();
    if (GameEvent::Status() == GameState::BlockedGame) GameEvent::SetStatus(GameState::Playing);
    SetColorsForNewBall();
}

void mainscript::DropUnsupportedBalls() {
    connectNearBallsGlobal();
    destringAloneBall = true;
    arraycounter = 0;
    controlArray.Clear();
    // The working list keeps the groups already handed to FallBalls until a search succeeds (they are
    // falling and are not handled twice); only its newer part is handed over each time, so the pass stays
    // linear in the number of bubbles.
    BallList working;
    size_t handedOver = 0;
    for (eng::Object* o : engine().FindWithTag("Ball")) {
        Ball* ball = Ball::Of(o);
        if (!ball || controlArray.Contains(ball)) continue;
        if (ball->countNEarBalls > Ball::kMaxSearchedNeighbours || ball->falling || ball->Enabled()) continue;
        ball->checkNearestBall(working);
        if (working.empty()) {
            handedOver = 0;
            continue;
        }
        BallList fresh;
        for (size_t i = handedOver; i < working.size(); ++i) fresh.Add(working.Items()[i].Get());
        FallBalls(fresh);
        handedOver = working.size();
    }
    destringAloneBall = false;
}

eng::Routine mainscript::BindBallsToMeshes() {
    eng::PhysicsWorld* world = engine().Get<eng::PhysicsWorld>();
    if (world) {
        world->SyncTransforms();
        const uint32_t ballMask = board_layers::LayerMask(engine(), board_layers::kBall);
        std::vector<eng::Ref<eng::Collider>> hits;
        for (eng::Object* cell : engine().FindWithTag("Mesh")) {
            Square* square = cell->Get<Square>();
            if (!square) continue;
            world->OverlapCircle(cell->Position(), kBindRadius, ballMask, hits);
            for (const eng::Ref<eng::Collider>& hit : hits) {
                Ball* ball = hit ? Ball::Of(&hit->object()) : nullptr;
                if (!ball || square->Busy()) continue;
                square->Busy(ball);
                if (bouncer* companion = ball->object().Get<bouncer>()) companion->offset = square->offset;
            }
        }
    }
    co_await eng::Seconds(kBindWait);
}
