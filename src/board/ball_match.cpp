// Ball, matching role: the group of a landed bubble's colour and whether it bursts.

#include <algorithm>

#include "board/ball.h"
#include "board/ball_grid.h"
#include "board/board_layers.h"
#include "board/board_session.h"
#include "board/cub.h"
#include "engine/core/engine.h"

namespace {
// Candidates of the colour this close to the landed bubble start a flood fill.
constexpr float kCandidateDistance = 0.9f;
// The flood fill looks this far around each bubble of the group.
constexpr float kFillRadius = 1.0f;
constexpr size_t kGroupThreshold = 3;
constexpr size_t kColorBoostThreshold = 2;

bool Matches(const Ball* ball) {
    return ball->itemKind &&
           (ball->itemKind->itemType == ItemTypes::Simple || ball->itemKind->itemType == ItemTypes::Cub);
}
}  // namespace

void Ball::DestroyMatchColors() {
    eng::Ref<Ball> self(this);
    checkNearestColor([self] {
        if (BoardSession* session = BoardSession::Current()) session->SeekAndDestroyAloneBall();
    });
    if (BoardSession* session = BoardSession::Current()) session->checkBall.Reset();
}

bool Ball::ColorComparision(const Ball* ball, ItemColor color) const {
    return colorBoost || (ball->itemKind && ball->itemKind->color == color);
}

std::vector<Ball*> Ball::FindBallsByColor(ItemColor color) {
    std::vector<Ball*> tagged;
    for (eng::Object* o : engine().FindWithTag("Ball"))
        if (Ball* ball = Of(o)) tagged.push_back(ball);
    return FindBallsByColor(color, tagged);
}

std::vector<Ball*> Ball::FindBallsByColor(ItemColor color, const std::vector<Ball*>& tagged) {
    std::vector<Ball*> found;
    for (Ball* ball : tagged) {
        if (!Matches(ball) || !ColorComparision(ball, color)) continue;
        found.push_back(ball);
        Cub::heroColor = color;
    }
    return found;
}

void Ball::checkNextNearestColor(std::vector<eng::Ref<Ball>>& list, BallList& members, int counter,
                                 const ball_grid::BallGrid& grid) {
    // One list of hits per depth of the fill, kept from fill to fill: a step reads its own while the steps
    // below it fill theirs.
    static std::vector<std::vector<ball_grid::BallGrid::Hit>> hitsByDepth;
    const size_t depth = static_cast<size_t>(std::max(counter, 0));
    if (hitsByDepth.size() <= depth) hitsByDepth.resize(depth + 1);
    std::vector<ball_grid::BallGrid::Hit> hits;
    hits.swap(hitsByDepth[depth]);
    grid.Overlap(Position(), kFillRadius, hits);
    const eng::Vec2 here = Position();
    const ItemColor color = Color();
    for (const ball_grid::BallGrid::Hit& hit : hits) {
        Ball* other = hit.ball;
        if (!Matches(other) || other->Color() != color) continue;
        if (eng::Vec2::Distance(here, hit.position) > kFillRadius || members.Contains(other)) continue;
        list.emplace_back(other);
        members.Add(other);
        other->checkNextNearestColor(list, members, counter + 1, grid);
    }
    hits.swap(hitsByDepth[depth]);
}

void Ball::checkNearestColor(Callback callback) {
    if (Destroyed()) {
        if (callback) callback();
        return;
    }
    BoardSession* session = BoardSession::Current();
    // The board holds still during the fill: one snapshot of its bubbles answers every step of it. The
    // snapshot keeps its memory from match to match; it is only read before anything else can run.
    static ball_grid::BallGrid grid;
    grid.Build(engine());

    std::vector<eng::Ref<Ball>> group{eng::Ref<Ball>(this)};
    BallList members;
    members.Add(this);
    for (Ball* candidate : FindBallsByColor(Color(), grid.Tagged())) {
        const float distance = eng::Vec2::Distance(Position(), candidate->Position());
        if (distance <= 0 || distance > kCandidateDistance) continue;
        // A candidate reached by an earlier fill is listed again; the count of the group includes it.
        group.emplace_back(candidate);
        members.Add(candidate);
        candidate->checkNextNearestColor(group, members, 1, grid);
    }
    if (session) session->countOfPreparedToDestroy = static_cast<int>(group.size());

    const size_t threshold = colorBoost ? kColorBoostThreshold : kGroupThreshold;
    const bool bursts = group.size() >= threshold;
    if (!bursts && session) {
        session->bounceCounter += 1;
        session->ComboCount(0);
    }
    if (session) session->dropingDown = false;
    FindLight(this);
    if (!bursts || !session) {
        if (callback) callback();
        return;
    }
    session->ComboCount(session->ComboCount() + 1);
    session->destroyBallsArray(std::move(group), 0, false, std::move(callback));
}
