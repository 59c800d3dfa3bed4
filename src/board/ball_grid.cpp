#include "board/ball_grid.h"

#include <algorithm>
#include <string_view>

#include "board/ball.h"
#include "board/board_layers.h"
#include "board/creator_ball.h"
#include "board/grid.h"
#include "board/square.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"

namespace ball_grid {
namespace {
constexpr std::string_view kBallTag = "Ball";

// The hex grid of the board as it stands now (it scrolls): cell (0, 0) is the first cell of the board
// builder. Without a board the grid is laid from the world origin, which only costs speed.
eng::ColliderIndex::Layout BoardLayout() {
    eng::ColliderIndex::Layout layout{{0, 0}, {grid::kPitchX, grid::kPitchY}, grid::kOffsetStep};
    if (const creatorBall* board = creatorBall::Instance.Get())
        if (const Square* first = board->GetSquare(0, 0)) layout.origin = first->object().Position();
    return layout;
}
}  // namespace

void Build(eng::Engine& engine, eng::OverlapGrid& grid) {
    eng::PhysicsWorld* world = engine.Get<eng::PhysicsWorld>();
    if (!world) {
        grid.Clear();
        return;
    }
    world->SyncTransforms();
    grid.Build(*world, board_layers::LayerMask(engine, board_layers::kBall), {grid::kPitchX, grid::kPitchY});
}

void BallGrid::Build(eng::Engine& engine) {
    shapes_.Clear();
    entries_.clear();
    tagged_.clear();
    eng::PhysicsWorld* world = engine.Get<eng::PhysicsWorld>();
    const bool physics = world != nullptr;
    // The index reads the objects, not the bodies; the bodies are still brought to their objects' places,
    // as every pass did before it: the rules that ask the physics world right after a pass (the light and
    // cloud neighbours of a match, the power-ups) find the board where it stands.
    if (world) world->SyncTransforms();
    const int ballLayer = engine.layers().NameToLayer(board_layers::kBall);
    for (Ball* ball : Ball::Registered()) {
        if (!ball || ball->DestroyPending() || &ball->engine() != &engine) continue;
        const eng::Object& o = ball->object();
        if (o.Tag() == kBallTag && !o.Destroying() && o.ActiveInHierarchy()) tagged_.push_back(ball);
        if (!physics || o.Layer() != ballLayer) continue;
        // A bubble's shapes are its box and its circle (the circle is on while it flies or falls).
        const eng::BoxCollider* box = ball->IndexedBox();
        const eng::CircleCollider* circle = ball->IndexedCircle();
        const bool boxIn = box && box->InWorld(), circleIn = circle && circle->InWorld();
        if (!boxIn && !circleIn) continue;
        const eng::WorldPose pose = eng::ColliderIndex::PoseOf(o);
        const auto key = static_cast<uint32_t>(entries_.size());
        bool added = false;
        if (boxIn) added = shapes_.Add(*box, pose, key) || added;
        if (circleIn) added = shapes_.Add(*circle, pose, key) || added;
        if (added) entries_.push_back({ball, pose.position});
    }
    shapes_.Build(BoardLayout());
    // Bubbles are made right after their objects, so this is sorted already but for a Ball added later
    // to an older object.
    auto byId = [](const Ball* a, const Ball* b) { return a->object().Id() < b->object().Id(); };
    if (!std::is_sorted(tagged_.begin(), tagged_.end(), byId))
        std::stable_sort(tagged_.begin(), tagged_.end(), byId);
}

size_t BallGrid::Overlap(eng::Vec2 center, float radius, std::vector<Ball*>& out) const {
    out.clear();
    shapes_.OverlapCircle(center, radius, scratch_);
    for (uint32_t key : scratch_) out.push_back(entries_[key].ball);
    return out.size();
}

size_t BallGrid::Overlap(eng::Vec2 center, float radius, std::vector<Hit>& out) const {
    out.clear();
    shapes_.OverlapCircle(center, radius, scratch_);
    for (uint32_t key : scratch_) out.push_back(entries_[key]);
    return out.size();
}

}  // namespace ball_grid
