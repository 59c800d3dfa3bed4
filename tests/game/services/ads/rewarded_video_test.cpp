// Rewarded videos and the main-thread queue: results from the network's thread pay once, on a frame;
// anything but a video watched to the end pays nothing; one queued action per frame.

#include <gtest/gtest.h>

#include <atomic>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "game/services/ads/ads_fixture.h"

namespace ads_test {
namespace {

// Follows a rewarded video from show to payout. The callback stored in Admob runs on the network's
// thread and does nothing to the game there except enqueue an action, which MainThreadQueue later
// runs on a frame. Tests therefore wait with QueuedWithin until the actions are in the queue, and
// only then step Frames and read the counters. The remaining tests feed the queue directly to pin
// its order, its pace and what happens to actions enqueued before it exists.
struct ResultCase {
    const char* name;
    plat::AdResult result;
    bool watched;
    friend void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }
};

class RewardedResultTest : public AdsTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(RewardedResultTest, ResultFromTheNetworkThreadPaysOnceOnAFrameAndOnlyWhenFinished) {
    Start(true, GetParam().result);
    const std::thread::id mainThread = std::this_thread::get_id();
    // These two are atomic because the callback writes them on the network's thread while the test
    // reads them; paid and declined can stay plain ints because only queued actions change them,
    // during Frames.
    std::atomic<int> calls{0};
    std::atomic<bool> offMainThread{false};
    int paid = 0;
    int declined = 0;
    Admob::SetOnRewardedVideoAction([&](bool watched) {
        ++calls;
        offMainThread = std::this_thread::get_id() != mainThread;
        // The result is copied into the action because the callback has returned by the time the
        // action runs.
        MainThreadQueue::Enqueue([&paid, &declined, watched] { ++(watched ? paid : declined); });
    });
    ASSERT_TRUE(Admob::IsRewardedVideoReady());
    Admob::ShowRewardedVideo();
    // This wait must come before the reads below: offMainThread is written before Enqueue, so once
    // an action is queued the flag is settled.
    ASSERT_TRUE(QueuedWithin(1)) << "the network reported no result";
    EXPECT_TRUE(offMainThread) << "results come from the network's thread";
    EXPECT_EQ(paid + declined, 0) << "nothing runs before the frame loop takes it";
    // One frame would run the single expected action; the two extra frames give a wrongly queued
    // second one the chance to show up in the counts.
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(paid, GetParam().watched ? 1 : 0);
    EXPECT_EQ(declined, GetParam().watched ? 0 : 1);
    EXPECT_EQ(Admob::LastPlacement(), "rewardedVideo");
}

INSTANTIATE_TEST_SUITE_P(Results, RewardedResultTest,
                         ::testing::Values(ResultCase{"Finished", plat::AdResult::Finished, true},
                                           ResultCase{"Skipped", plat::AdResult::Skipped, false},
                                           ResultCase{"Failed", plat::AdResult::Failed, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, NoRewardedVideoReadyShowsNothingAndCallsNoCallback) {
    Start(/*ready=*/false);
    bool called = false;
    Admob::SetOnRewardedVideoAction([&](bool) { called = true; });
    EXPECT_FALSE(Admob::IsRewardedVideoReady());
    Admob::ShowRewardedVideo();
    Frames(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(Admob::ShownCount(), 0);
}

TEST_F(AdsTest, EachVideoPaysTheCallbackStoredLast) {
    Start();
    int first = 0, second = 0;
    Admob::SetOnRewardedVideoAction([&](bool) { MainThreadQueue::Enqueue([&] { ++first; }); });
    Admob::SetOnRewardedVideoAction([&](bool) { MainThreadQueue::Enqueue([&] { ++second; }); });
    Admob::ShowRewardedVideo();
    ASSERT_TRUE(QueuedWithin(1));
    // One frame is enough for one action, and had the replaced callback been used, first would be
    // 1 here instead of second.
    Frames(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// The stored callback is replaced on the main thread while earlier results are still being read on the
// network's thread: every finished video pays exactly once, none is lost or paid twice.
TEST_F(AdsTest, CallbackReplacedWhileResultsArriveEveryVideoPaysExactlyOnce) {
    Start(true, plat::AdResult::Finished);
    constexpr int kVideos = 50;
    std::vector<int> paid(kVideos, 0);
    int total = 0;
    for (int i = 0; i < kVideos; ++i) {
        // The index is captured by value so that each callback marks its own slot even after the
        // loop has moved on.
        Admob::SetOnRewardedVideoAction([&paid, &total, i](bool watched) {
            MainThreadQueue::Enqueue([&paid, &total, i, watched] {
                if (!watched) return;
                ++paid[i];
                ++total;
            });
        });
        Admob::ShowRewardedVideo();
    }
    ASSERT_EQ(Admob::ShownCount(), kVideos);
    ASSERT_TRUE(QueuedWithin(kVideos)) << "results lost on the way";
    EXPECT_EQ(total, 0) << "nothing pays before the frame loop takes it";
    // At one action per frame, 50 frames empty the queue; ten more would expose duplicates as a
    // total above 50.
    Frames(kVideos + 10);
    EXPECT_EQ(total, kVideos) << "each video pays once";
    // A late result is paid by whichever callback is stored when it arrives. Callback i is stored
    // just before video i is shown, so it can catch videos 0 to i at most: callback 2 may be paid
    // three times if videos 0, 1 and 2 all report while it is stored, and a neighbour is then paid
    // less.
    for (int i = 0; i < kVideos; ++i)
        EXPECT_LE(paid[i], i + 1) << "a callback is paid only by videos shown before it was replaced";
}

TEST_F(AdsTest, TwoActionsQueuedInOneFrameRunOnTwoFramesInOrder) {
    Start();
    std::vector<int> ran;
    MainThreadQueue::Enqueue([&] { ran.push_back(1); });
    MainThreadQueue::Enqueue([&] { ran.push_back(2); });
    Frames(1);
    EXPECT_EQ(ran, std::vector<int>({1}));
    Frames(1);
    EXPECT_EQ(ran, std::vector<int>({1, 2}));
    Frames(1);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(AdsTest, ActionsQueuedBeforeTheQueueStartsAreDropped) {
    bool ran = false;
    MainThreadQueue::Enqueue([&] { ran = true; });  // no queue in this run yet
    Start();
    Frames(2);
    EXPECT_FALSE(ran);
}

TEST_F(AdsTest, ActionsFromAnotherThreadWhileFramesRunAllRunOnceInOrder) {
    Start();
    constexpr int kCount = 200;
    std::vector<int> ran;
    std::thread producer([&] {
        for (int i = 0; i < kCount; ++i) MainThreadQueue::Enqueue([&ran, i] { ran.push_back(i); });
    });
    // These 100 frames overlap with the producer and can run at most 100 of the 200 actions. The
    // producer is joined before the final 200 frames, which are enough to drain whatever is left.
    for (int f = 0; f < kCount / 2; ++f) Frames(1);
    producer.join();
    Frames(kCount);
    // The size is asserted first because the loop below indexes all 200 entries.
    ASSERT_EQ(ran.size(), static_cast<size_t>(kCount));
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(ran[i], i);
}

}  // namespace
}  // namespace ads_test
