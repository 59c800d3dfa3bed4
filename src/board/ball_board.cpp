// Ball, board role: its kind, its set-up as a board or launcher bubble, its neighbour links and falling.

#include "board/ball.h"
#include "board/ball_grid.h"
#include "board/board_layers.h"
#include "board/creator_ball.h"
#include "board/grid.h"
#include "board/level_data.h"
#include "board/square.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

// Gives a bubble its kind, prepares it for the launcher or the board, links it to its neighbours
// and turns it into a falling body. Board set-up resets the box to a square, which SetupCollider
// may then reshape at the row ends, so that order matters. Both connectNearBalls versions fill
// nearBalls, the list that SearchSupport walks to find what still hangs. The grid version also
// keeps a stamp and a position, so a later pass can reuse the links. StartFall frees the cell,
// changes tag and layer, and sets the falling flag that ends PetIdle.
eng::Event<> Ball::OnThrew;
eng::Event<ItemColor> Ball::OnBallDestroyed;

namespace {
// Bubbles whose boxes overlap this circle around a bubble are its neighbours.
constexpr float kNeighbourRadius = 0.5f;
// The solid circle of a falling bubble.
constexpr float kFallRadius = 0.3f;
// A falling bubble gets a sideways speed of -2, -1, 0 or 1.
constexpr int kFallKickMin = -2;
constexpr int kFallKickTop = 2;
// A caged pet plays its idle animation after waiting 10 to 29 whole seconds.
constexpr int kPetIdleMin = 10;
constexpr int kPetIdleTop = 30;
constexpr const char* kPetIdleTrigger = "animal_idle";
constexpr const char* kAppearTrigger = "appear";
}  // namespace

Ball* Ball::Of(const eng::Object* o) {
    return o ? o->GetFinal<Ball>() : nullptr;
}

// A bubble without a kind counts as Unbreakable, so destroy() without destroyAnyway only shows its
// picture and leaves it in place.
ItemColor Ball::Color() const {
    return itemKind ? itemKind->color : ItemColor::Unbreakable;
}

// The fallback is Simple, so an answer of Breakable means itemKind is set; destroy() relies on
// this when it reads itemKind after the type test.
ItemTypes Ball::Type() const {
    return itemKind ? itemKind->itemType : ItemTypes::Simple;
}

eng::Vec2 Ball::Position() const {
    return object().Position();
}

eng::BoxCollider* Ball::Box() const {
    return object().Get<eng::BoxCollider>();
}

eng::CircleCollider* Ball::Circle() const {
    return object().Get<eng::CircleCollider>();
}

eng::SpriteRenderer* Ball::Picture() const {
    return object().Get<eng::SpriteRenderer>();
}

void Ball::ShowPicture(bool on) {
    if (eng::SpriteRenderer* picture = Picture()) picture->visible = on;
}

bool Ball::PictureShown() const {
    const eng::SpriteRenderer* picture = Picture();
    return picture && picture->visible;
}

// Not symmetric: clearing the mark turns the box back on but leaves the picture hidden, so the
// caller or SetKind has to show it.
void Ball::Destroyed(bool value) {
    destroyed_ = value;
    if (value) ShowPicture(false);
    if (eng::BoxCollider* box = Box()) box->SetEnabled(!value);
}

void Ball::SetKind(const ItemKind* kind) {
    if (!kind) {
        eng::Log::Error(
            "Bubble \"{}\" was given no kind: the item catalogue needs a Simple kind for every colour",
            object().Name());
        itemKind = nullptr;
        return;
    }
    // Runs before itemKind is overwritten because the effect belongs to the old kind. A first
    // kind, or the same kind set again, spawns nothing.
    if (itemKind && itemKind != kind && !itemKind->onDestroyEffect.empty())
        SpawnEffect(itemKind->onDestroyEffect);
    itemKind = kind;
    if (eng::SpriteRenderer* picture = Picture()) {
        picture->art = kind->sprite;
        // A hidden picture is turned on only for a kind without decoration; one that is already
        // visible stays visible either way.
        if (!picture->visible && kind->decoration.empty()) picture->visible = true;
    }
    if (kind->itemType == ItemTypes::Extra) PowerUp(kind->powerUp);
    if (kind->itemType == ItemTypes::Rotation) object().SetTag("centerball");
}

// The kind passed here only decides whether the bubble is a target; itemKind itself is set through
// SetKind.
void Ball::SetupBall(bool newball, int, const ItemKind* kind) {
    eng::Object& o = object();
    if (newball) {
        o.SetLayer(board_layers::kNewBall);
        SetEnabled(true);
        if (eng::Camera* camera = eng::Camera::Main(engine())) o.SetParent(&camera->object(), true);
        eng::Rigidbody* body = o.Get<eng::Rigidbody>();
        if (!body) body = o.Add<eng::Rigidbody>();
        // Without gravity the launcher bubble does not drop while it waits; StartFall sets the
        // scale back to 1.
        body->SetGravityScale(0);
        if (eng::CircleCollider* circle = Circle()) circle->SetEnabled(false);
        animationTriggered.Invoke(kAppearTrigger);
        return;
    }
    SetEnabled(false);
    if (eng::BoxCollider* box = Box()) {
        box->SetOffset({0, 0});
        box->SetSize({grid::kBallBox, grid::kBallBox});
    }
    // Assigned on every board set-up, so a null kind or one other than Cub also clears an earlier
    // target mark.
    isTarget = kind && kind->itemType == ItemTypes::Cub;
    if (isTarget) StartRoutine(PetIdle());
}

eng::Routine Ball::PetIdle() {
    while (!Destroyed() && !falling) {
        co_await eng::Seconds(engine().random().Range(kPetIdleMin, kPetIdleTop));
        // Tested again because the bubble may burst or start to fall during the wait, and the idle
        // animation must not play then.
        if (Destroyed() || falling) break;
        animationTriggered.Invoke(kPetIdleTrigger);
    }
}

// Reshapes the box at one end of each row: the last column where the offset is 0, the first column
// where it is above 0, shifted in opposite directions. With 11 columns that is column 10 or column
// 0. The height is kept, and other cells keep the box from SetupBall.
void Ball::SetupCollider() {
    const Square* cell = square.Get();
    eng::BoxCollider* box = Box();
    if (!cell || !box) return;
    const float height = box->Size().y;
    if (cell->col >= creatorBall::columns - 1 && cell->offset == 0) {
        box->SetOffset({grid::kWallBoxShift, 0});
        box->SetSize({grid::kWallBoxWidth, height});
    } else if (cell->col == 0 && cell->offset > 0) {
        box->SetOffset({-grid::kWallBoxShift, 0});
        box->SetSize({grid::kWallBoxWidth, height});
    }
}

void Ball::connectNearBalls() {
    // Cleared before the world is looked up, so without a PhysicsWorld the bubble ends with no
    // links instead of old ones.
    nearBalls.clear();
    countNEarBalls = 0;
    linkStamp_ = {};
    eng::PhysicsWorld* world = engine().Get<eng::PhysicsWorld>();
    if (!world) return;
    static std::vector<eng::Ref<eng::Collider>> hits;
    world->OverlapCircle(Position(), kNeighbourRadius, board_layers::LayerMask(engine(), board_layers::kBall),
                         hits);
    for (const eng::Ref<eng::Collider>& hit : hits) {
        if (nearBalls.size() >= kMaxNearBalls) break;
        Ball* other = hit ? Of(&hit->object()) : nullptr;
        if (other && other != this) nearBalls.emplace_back(other);
    }
    countNEarBalls = static_cast<int>(nearBalls.size());
}

void Ball::connectNearBalls(const ball_grid::BallGrid& grid) {
    const eng::Vec2 here = Position();
    // The old links hold only if the bubble stands exactly where it was linked and the grid
    // reports no change within the radius; either test alone would miss a move of the bubble or of
    // a neighbour.
    if (here.x == linkPosition_.x && here.y == linkPosition_.y &&
        grid.AnswerUnchangedSince(linkStamp_, here, kNeighbourRadius)) {
        countNEarBalls = static_cast<int>(nearBalls.size());
        linkStamp_ = grid.Current();  // the answer holds for this build too
        return;
    }
    static std::vector<Ball*> hits;
    grid.Overlap(here, kNeighbourRadius, hits);
    // Fixed size, so the count test in the loop below must come before the write.
    Ball* found[kMaxNearBalls];
    size_t count = 0;
    for (Ball* other : hits) {
        if (count >= kMaxNearBalls) break;
        if (other != this) found[count++] = other;
    }
    // Most of the board is as it was at the last pass: its links are kept rather than made anew.
    bool same = nearBalls.size() == count;
    // Order counts too, as SearchSupport follows the links in list order. With 3 old links and 3
    // hits that differ in the last, the loop stops after i = 2 and the list is assigned anew.
    for (size_t i = 0; same && i < count; ++i) same = nearBalls[i].Get() == found[i];
    if (!same) nearBalls.assign(found, found + count);
    countNEarBalls = static_cast<int>(count);
    // Stamp and position belong together: SearchSupport reads linkPosition_ in place of the live
    // position when the stamp matches its snapshot.
    linkStamp_ = grid.Current();
    linkPosition_ = here;
}

void Ball::StartFall() {
    if (falling) return;
    eng::Object& o = object();
    o.SetTag("Destroy");
    SetEnabled(false);
    // The cell is released only if it is empty or holds this bubble, so another bubble that has
    // since taken it is not dropped from it.
    if (Square* cell = square.Get(); cell && (!cell->Busy() || cell->Busy() == this)) cell->Busy(nullptr);
    if (isTarget && LevelData::IsTargetCubs()) FlyToTarget();
    setTarget = false;
    o.SetParent(nullptr, true);
    // Off the board layer, the bubble is passed over by BallGrid::Build and by the neighbour test
    // in SearchSupport.
    o.SetLayer(board_layers::kFalling);
    eng::Rigidbody* body = o.Get<eng::Rigidbody>();
    if (!body) body = o.Add<eng::Rigidbody>();
    body->SetEnabled(true);
    body->SetKinematic(false);
    body->SetGravityScale(1.0f);
    body->SetFreezeRotation(true);
    const int kick = engine().random().Range(kFallKickMin, kFallKickTop);
    // The kick is added to the present velocity: a body moving sideways at 3 with a kick of -2
    // goes on at 1.
    body->SetVelocity(body->Velocity() + eng::Vec2{static_cast<float>(kick), 0});
    if (eng::CircleCollider* circle = Circle()) {
        circle->SetTrigger(false);
        circle->SetRadius(kFallRadius);
        circle->SetEnabled(true);
    }
    falling = true;
}

bool Ball::findInArray(const BallList& list, const Ball* ball) {
    return list.Contains(ball);
}

// Leaves the source list as it is, which is why SearchSupport clears its own list after adding it
// to controlArray.
BallList& Ball::addFrom(const BallList& from, BallList& into) {
    for (const eng::Ref<Ball>& ball : from.Items()) into.Add(ball.Get());
    return into;
}
