#pragma once
// Runs callbacks on a thread of its own, one after another in the order given: how the ad network
// delivers its results (never on the caller's thread).

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace plat {

class ResultDispatcher {
public:
    ResultDispatcher();
    // Runs what is still queued, then joins the thread.
    ~ResultDispatcher();
    ResultDispatcher(const ResultDispatcher&) = delete;
    ResultDispatcher& operator=(const ResultDispatcher&) = delete;

    // Queues `fn` to run on the dispatcher's thread. Any thread.
    void Post(std::function<void()> fn);
    // Blocks until everything posted so far has run (tests and the headless tool).
    void Drain();

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable drained_;
    std::deque<std::function<void()>> queue_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace plat
