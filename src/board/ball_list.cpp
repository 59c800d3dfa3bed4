#include "board/ball_list.h"

#include <algorithm>

#include "board/ball.h"
#include "engine/core/object.h"

namespace {
constexpr size_t kFirstSlots = 16;

uint64_t IdOf(const Ball* ball) {
    return ball->object().Id();
}

size_t Hash(uint64_t id) {
    // Fibonacci hashing spreads consecutive ids over the table.
    return static_cast<size_t>((id * 0x9E3779B97F4A7C15ull) >> 17);
}
}  // namespace

size_t BallList::Slot(uint64_t id) const {
    const size_t mask = slots_.size() - 1;
    size_t i = Hash(id) & mask;
    while (slots_[i] != 0 && slots_[i] != id) i = (i + 1) & mask;
    return i;
}

void BallList::Grow() {
    slots_.assign(slots_.empty() ? kFirstSlots : slots_.size() * 2, 0);
    for (uint64_t id : itemIds_) slots_[Slot(id)] = id;
}

bool BallList::Contains(const Ball* ball) const {
    if (!ball || slots_.empty()) return false;
    const uint64_t id = IdOf(ball);
    return slots_[Slot(id)] == id;
}

bool BallList::Add(Ball* ball) {
    if (!ball) return false;
    const uint64_t id = IdOf(ball);
    if (slots_.empty()) Grow();
    size_t i = Slot(id);
    if (slots_[i] == id) return false;
    items_.emplace_back(ball);
    itemIds_.push_back(id);
    if (itemIds_.size() * 2 > slots_.size()) {
        Grow();
    } else {
        slots_[i] = id;
    }
    return true;
}

bool BallList::Remove(const Ball* ball) {
    if (!ball || slots_.empty()) return false;
    const uint64_t id = IdOf(ball);
    size_t hole = Slot(id);
    if (slots_[hole] != id) return false;
    // Backward-shift deletion: later entries of the probe run move up so that no search stops early.
    const size_t mask = slots_.size() - 1;
    slots_[hole] = 0;
    for (size_t j = (hole + 1) & mask; slots_[j] != 0; j = (j + 1) & mask) {
        const size_t home = Hash(slots_[j]) & mask;
        // The entry at j may fill the hole when its home is not within (hole, j] cyclically.
        const bool between = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (between) continue;
        slots_[hole] = slots_[j];
        slots_[j] = 0;
        hole = j;
    }
    for (size_t i = 0; i < itemIds_.size(); ++i)
        if (itemIds_[i] == id) {
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
            itemIds_.erase(itemIds_.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    return true;
}

void BallList::Clear() {
    // The table keeps its memory (a list cleared each pass reuses it). A few members in a big table are
    // found first and then wiped one by one, which costs their number rather than the table's size.
    if (itemIds_.size() * 8 < slots_.size()) {
        for (uint64_t& id : itemIds_) id = Slot(id);
        for (uint64_t slot : itemIds_) slots_[slot] = 0;
    } else {
        std::fill(slots_.begin(), slots_.end(), 0);
    }
    items_.clear();
    itemIds_.clear();
}
