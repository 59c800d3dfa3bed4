#pragma once
// A first-in first-out queue of actions that any thread may add to and the frame loop drains one action
// per frame. One lock covers both the adding and the removal; the action runs outside the lock, so it may
// enqueue more.

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace plat {

class ActionQueue {
public:
    // Appends `action` (an empty one is ignored). Any thread.
    void Enqueue(std::function<void()> action) {
        if (!action) return;
        std::lock_guard lock(mutex_);
        actions_.push_back(std::move(action));
    }
    // Takes the action at the front and runs it; false when there was none. Main thread.
    bool RunOne() {
        std::function<void()> action;
        {
            std::lock_guard lock(mutex_);
            if (actions_.empty()) return false;
            action = std::move(actions_.front());
            actions_.pop_front();
        }
        action();
        return true;
    }
    size_t Size() const {
        std::lock_guard lock(mutex_);
        return actions_.size();
    }

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> actions_;
};

}  // namespace plat
