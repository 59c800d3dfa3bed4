// mainscript: the detachment pass at the end of every turn, and the binding of bubbles to cells.

#include <algorithm>

#include "board/ball.h"
#include "board/ball_grid.h"
#include "board/board_layers.h"
#include "board/creator_ball.h"
#include "board/square.h"
#include "engine/base/log.h"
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
    if (detachRoutine_.Running()) {
        detachAgain_ = true;
        return;
    }
    detachAgain_ = false;
    detachRoutine_ = StartRoutine(SeekAndDestroyAloneBallRoutine());
}

bool mainscript::DetachmentRunning() const {
    return detachRoutine_.Running();
}

eng::Routine mainscript::SeekAndDestroyAloneBallRoutine() {
    // The shot of the turn has come to rest: another release is judged by the session state from now on.
    // A shot still flying (another TRIPLE bubble) keeps the marker.
    if (const Ball* shot = Ball::Of(newBall2.Get()); !shot || !shot->newBall) newBall2.Reset();
    const double start = engine().clock().Time();
    for (;;) {
        co_await eng::Seconds(std::max(kMinDetachWait, countOfPreparedToDestroy / kBubblesPerSecond));
        // What bursts from here on is after this pass's look at the board and asks for one more.
        detachAgain_ = false;

        DropUnsupportedBalls();
        StartRoutine(BindBallsToMeshes());
        dropingDown = false;
        eng::RoutineHandle scroll;
        if (creatorBall* board = creatorBall::Instance.Get()) scroll = board->MoveLevelDown();
        co_await eng::EndOfFrame();

        // The turn ends only once everything it set off has settled; bursts that end after this pass may
        // have cut bubbles loose, so they are followed by one more pass.
        const bool workWasPending = TurnWorkPending();
        bool overdue = false;
        while (TurnWorkPending() || scroll.Running()) {
            if (engine().clock().Time() - start > kTurnSettleLimit) {
                overdue = true;
                break;
            }
            co_await eng::NextFrame();
        }
        if (overdue) {
            eng::Log::Error("The turn did not settle within {} s; it is handed back to the player",
                            kTurnSettleLimit);
            break;
        }
        if (!detachAgain_ && !workWasPending) break;
    }
    EndTurn();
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
    // The bubbles tagged "Ball" as the re-linking just found them (nothing has moved since); a copy, as
    // falling bubbles may set off rules that take a new snapshot.
    const std::vector<Ball*> tagged = nearGrid_.Tagged();
    for (Ball* ball : tagged) {
        if (controlArray.Contains(ball)) continue;
        if (ball->countNEarBalls > Ball::kMaxSearchedNeighbours || ball->falling || ball->Enabled()) continue;
        ball->checkNearestBall(working, nearGrid_);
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
    if (engine().Get<eng::PhysicsWorld>()) {
        // One snapshot of the board's boxes answers every cell as the physics query would: binding widens
        // only the boxes of wall bubbles, towards their wall, never into another cell's circle.
        ball_grid::BallGrid boxes;
        boxes.Build(engine());
        std::vector<Ball*> hits;
        for (eng::Object* cell : engine().FindWithTag("Mesh")) {
            Square* square = cell->GetFinal<Square>();
            if (!square) continue;
            boxes.Overlap(cell->Position(), kBindRadius, hits);
            for (Ball* ball : hits) {
                if (square->Busy()) continue;
                square->Busy(ball);
                if (bouncer* companion = ball->object().Get<bouncer>()) companion->offset = square->offset;
            }
        }
    }
    co_await eng::Seconds(kBindWait);
}
