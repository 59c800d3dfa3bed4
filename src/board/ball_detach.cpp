// Ball, detaching role: the support search of the detachment pass.

#include "board/ball.h"
#include "board/ball_grid.h"
#include "board/board_layers.h"
#include "board/board_session.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"

namespace {
// A bubble whose centre is this close below the top border touches the ceiling.
constexpr float kCeilingReach = 0.5f;
// Links to bubbles further away than this are not followed.
constexpr float kLinkReach = 0.9f;
}  // namespace

// What every step of one support search reads: looked up once, not at every bubble reached.
struct Ball::SupportSearch {
    BoardSession* session;
    float ceilingY;
    int ballLayer;
    // The snapshot every board bubble was just linked from, when the search runs right after the linking:
    // a bubble it linked stands where the link found it. Empty otherwise.
    ball_grid::BallGrid::Stamp linked;

    eng::Vec2 PositionOf(const Ball& ball) const {
        return linked.instance != 0 && ball.linkStamp_ == linked ? ball.linkPosition_ : ball.Position();
    }
};

bool Ball::checkNearestBall(BallList& list) {
    return checkNearestBall(list, nullptr);
}

bool Ball::checkNearestBall(BallList& list, const ball_grid::BallGrid& linked) {
    return checkNearestBall(list, &linked);
}

bool Ball::checkNearestBall(BallList& list, const ball_grid::BallGrid* linked) {
    BoardSession* session = BoardSession::Current();
    const eng::Object* top = session ? session->TopBorder.Get() : nullptr;
    if (!top) {
        eng::Log::Error(
            "The support search needs the session controller and its \"TopBorder\"; nothing is let fall");
        return true;
    }
    SupportSearch search{session, top->Position().y, engine().layers().NameToLayer(board_layers::kBall),
                         linked ? linked->Current() : ball_grid::BallGrid::Stamp{}};
    return SearchSupport(list, search);
}

bool Ball::SearchSupport(BallList& list, const SupportSearch& search) {
    BoardSession* session = search.session;
    const eng::Vec2 here = search.PositionOf(*this);
    const bool touchesCeiling = search.ceilingY - here.y <= kCeilingReach;
    if (touchesCeiling || session->controlArray.Contains(this)) {
        addFrom(list, session->controlArray);
        list.Clear();
        return true;
    }
    // Most searches start with nothing listed and end at the first neighbour followed, which hangs: then
    // this bubble goes straight to the hanging ones instead of being listed and the list cleared again
    // (the same outcome). Otherwise it is listed before the first neighbour is followed, as always.
    const bool startsAlone = list.empty();
    bool listed = !startsAlone;
    if (listed) list.Add(this);
    for (const eng::Ref<Ball>& entry : nearBalls) {
        Ball* near = entry.Get();
        if (!near || near == this || near->object().Layer() != search.ballLayer) continue;
        const eng::Vec2 there = search.PositionOf(*near);
        const float distance = eng::Vec2::Distance(here, there);
        if (distance <= 0 || distance > kLinkReach || (listed && list.Contains(near))) continue;
        session->arraycounter += 1;
        if (!listed) {
            if (search.ceilingY - there.y <= kCeilingReach || session->controlArray.Contains(near)) {
                session->controlArray.Add(this);
                return true;
            }
            list.Add(this);
            listed = true;
        }
        if (near->SearchSupport(list, search)) return true;
    }
    if (!listed) list.Add(this);
    return false;
}
