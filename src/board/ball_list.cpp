#include "board/ball_list.h"

#include "board/ball.h"
#include "engine/core/object.h"

namespace {
uint64_t IdOf(const Ball* ball) {
    return ball->object().Id();
}
}  // namespace

bool BallList::Contains(const Ball* ball) const {
    return ball && ids_.count(IdOf(ball)) > 0;
}

bool BallList::Add(Ball* ball) {
    if (!ball) return false;
    const uint64_t id = IdOf(ball);
    if (!ids_.insert(id).second) return false;
    items_.emplace_back(ball);
    itemIds_.push_back(id);
    return true;
}

bool BallList::Remove(const Ball* ball) {
    if (!ball) return false;
    const uint64_t id = IdOf(ball);
    if (ids_.erase(id) == 0) return false;
    for (size_t i = 0; i < itemIds_.size(); ++i)
        if (itemIds_[i] == id) {
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
            itemIds_.erase(itemIds_.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    return true;
}

void BallList::Clear() {
    items_.clear();
    itemIds_.clear();
    ids_.clear();
}
