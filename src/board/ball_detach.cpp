// Ball, detaching role: the support search of the detachment pass.

#include "board/ball.h"
#include "board/board_layers.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "play/mainscript.h"

namespace {
// A bubble whose centre is this close below the top border touches the ceiling.
constexpr float kCeilingReach = 0.5f;
// Links to bubbles further away than this are not followed.
constexpr float kLinkReach = 0.9f;
}  // namespace

bool Ball::checkNearestBall(BallList& list) {
    mainscript* session = mainscript::Instance.Get();
    const eng::Object* top = session ? session->TopBorder.Get() : nullptr;
    if (!top) {
        eng::Log::Error(
            "The support search needs the session controller and its \"TopBorder\"; nothing is let fall");
        return true;
    }
    const bool touchesCeiling = top->Position().y - Position().y <= kCeilingReach;
    if (touchesCeiling || session->controlArray.Contains(this)) {
        addFrom(list, session->controlArray);
        list.Clear();
        return true;
    }
    list.Add(this);
    const int ballLayer = engine().layers().NameToLayer(board_layers::kBall);
    for (const eng::Ref<Ball>& entry : nearBalls) {
        Ball* near = entry.Get();
        if (!near || near == this || near->object().Layer() != ballLayer) continue;
        const float distance = eng::Vec2::Distance(Position(), near->Position());
        if (distance <= 0 || distance > kLinkReach || list.Contains(near)) continue;
        session->arraycounter += 1;
        if (near->checkNearestBall(list)) return true;
    }
    return false;
}
