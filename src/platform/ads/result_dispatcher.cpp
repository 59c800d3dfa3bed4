/*
 * Runs posted callbacks on one owned thread, in posting order. The mutex guards the queue and both
 * flags; wake_ signals new work or stopping, and drained_ signals an empty queue.
 */
#include "platform/ads/result_dispatcher.h"

namespace plat {

ResultDispatcher::ResultDispatcher() {
    thread_ = std::thread([this] {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // An empty queue here means stopping_ is set, so queued work runs before the thread
            // ends.
            if (queue_.empty()) return;  // stopping with nothing left
            auto fn = std::move(queue_.front());
            queue_.pop_front();
            running_ = true;
            // Unlocked so that fn can call Post; running_ keeps Drain waiting meanwhile.
            lock.unlock();
            fn();
            lock.lock();
            running_ = false;
            if (queue_.empty()) drained_.notify_all();
        }
    });
}

ResultDispatcher::~ResultDispatcher() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void ResultDispatcher::Post(std::function<void()> fn) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(fn));
    }
    wake_.notify_one();
}

void ResultDispatcher::Drain() {
    std::unique_lock lock(mutex_);
    drained_.wait(lock, [this] { return queue_.empty() && !running_; });
}

}  // namespace plat
