// Ball, the list of every bubble made: what the board's index is built from.

#include "board/ball.h"

#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"

namespace {
// Slots of destroyed bubbles are cleared, and the list is closed up once they are half of it, so that
// keeping it costs constant time per bubble and the order of making is kept.
std::vector<Ball*>& Slots() {
    // Never destroyed: a bubble may outlive the statics of this file at the end of the program.
    static auto* slots = new std::vector<Ball*>();
    return *slots;
}
size_t& Holes() {
    static size_t holes = 0;
    return holes;
}
constexpr size_t kCompactAbove = 64;
}  // namespace

Ball::Ball() {
    registrySlot_ = Slots().size();
    Slots().push_back(this);
}

Ball::~Ball() {
    std::vector<Ball*>& slots = Slots();
    slots[registrySlot_] = nullptr;
    if (registrySlot_ + 1 == slots.size()) {
        slots.pop_back();
        while (!slots.empty() && !slots.back() && Holes() > 0) {
            slots.pop_back();
            --Holes();
        }
        return;
    }
    if (++Holes() * 2 <= slots.size() || slots.size() < kCompactAbove) return;
    size_t kept = 0;
    for (Ball* ball : slots)
        if (ball) {
            ball->registrySlot_ = kept;
            slots[kept++] = ball;
        }
    slots.resize(kept);
    Holes() = 0;
}

const std::vector<Ball*>& Ball::Registered() {
    return Slots();
}

eng::BoxCollider* Ball::IndexedBox() {
    eng::BoxCollider* box = indexedBox_.Get();
    if (!box) {
        box = object().GetFinal<eng::BoxCollider>();
        indexedBox_ = box;
    }
    return box;
}

eng::CircleCollider* Ball::IndexedCircle() {
    eng::CircleCollider* circle = indexedCircle_.Get();
    if (!circle) {
        circle = object().GetFinal<eng::CircleCollider>();
        indexedCircle_ = circle;
    }
    return circle;
}
