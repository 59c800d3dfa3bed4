// The hand-over queue: one action per frame, in order, safe against producers on other threads.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/threading/action_queue.h"

namespace plat {
namespace {

TEST(ActionQueue, RunsOneActionPerCallInOrder) {
    ActionQueue q;
    std::vector<int> ran;
    q.Enqueue([&] { ran.push_back(1); });
    q.Enqueue([&] { ran.push_back(2); });
    // An empty function is dropped on entry: three calls to Enqueue leave a size of 2, and the
    // third RunOne finds nothing.
    q.Enqueue({});
    EXPECT_EQ(q.Size(), 2u);
    EXPECT_TRUE(q.RunOne());
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_TRUE(q.RunOne());
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_FALSE(q.RunOne());
}

TEST(ActionQueue, ActionMayEnqueueAnotherWithoutDeadlock) {
    ActionQueue q;
    int ran = 0;
    // The outer action calls Enqueue while RunOne is still running it, so RunOne must not hold the
    // queue's lock during the call. The inner action waits for the second RunOne.
    q.Enqueue([&] { q.Enqueue([&] { ++ran; }); });
    EXPECT_TRUE(q.RunOne());
    EXPECT_TRUE(q.RunOne());
    EXPECT_EQ(ran, 1);
}

TEST(ActionQueue, ProducersOnOtherThreadsLoseNothing) {
    ActionQueue q;
    constexpr int kThreads = 4, kEach = 500;
    // The last index run for each producer; -1 makes index 0 the first one expected. Only this
    // thread touches it, since the actions run inside RunOne here, so it needs no lock.
    std::vector<int> seen(kThreads, -1);
    bool ordered = true;
    std::atomic<int> started{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
        producers.emplace_back([&, t] {
            ++started;
            for (int i = 0; i < kEach; ++i)
                q.Enqueue([&, t, i] {
                    if (i != seen[t] + 1) ordered = false;
                    seen[t] = i;
                });
        });
    int ran = 0;
    // Draining overlaps with the producers, so an empty queue only means trying again. The loop
    // ends after 4 * 500 = 2000 actions.
    while (ran < kThreads * kEach)
        if (q.RunOne()) ++ran;
    for (auto& p : producers) p.join();
    EXPECT_TRUE(ordered);
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(seen[t], kEach - 1);
    EXPECT_FALSE(q.RunOne());
}

}  // namespace
}  // namespace plat
