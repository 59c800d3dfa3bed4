// The local ad network: initialisation, readiness with fill rate and load delay, and results delivered
// from the network's own thread and handed to the frame loop through the action queue.

#include <gtest/gtest.h>

#include <thread>

#include "engine/base/log.h"
#include "platform/ads/ad_network.h"
#include "platform/threading/action_queue.h"

namespace plat {
namespace {

// The tests drive the network by hand: they move `now_`, call Update to let loads finish, and use
// a fake player. Results still come from the network's own thread, so a test has to wait for them.
class AdNetworkTest : public ::testing::Test {
protected:
    AdNetworkOptions Options() {
        AdNetworkOptions o;
        o.loadDelay = 2;
        // The lambda reads `now_` through the fixture at each call, so adding to `now_` moves the
        // network's clock without any sleeping.
        o.realNow = [this] { return now_; };
        return o;
    }
    // A player that ends every advert with `result` at once (the overlay is tested on its own).
    AdPlayer Player(AdResult result) {
        return [this, result](const std::string& placement, std::function<void(AdResult)> ended) {
            played_.push_back(placement);
            // The advert ends inside the call that starts it, before the player has returned true,
            // so the network has to cope with a result that comes that early.
            ended(result);
            return true;
        };
    }
    double now_ = 100;
    std::vector<std::string> played_;
    eng::LogCapture log_;
};

TEST_F(AdNetworkTest, PlacementsBecomeReadyAfterTheLoadDelay) {
    AdNetwork ads(Options());
    EXPECT_FALSE(ads.IsReady(kVideoPlacement)) << "nothing before initialisation";
    ASSERT_TRUE(ads.Initialize("4871203", false));
    ads.Update();
    EXPECT_FALSE(ads.IsReady(kRewardedPlacement));
    // The clock goes from 100 to 102, exactly the load delay, which is enough. The placement
    // changes only at the Update that follows.
    now_ += 2;
    ads.Update();
    EXPECT_TRUE(ads.IsReady(kVideoPlacement));
    EXPECT_TRUE(ads.IsReady(kRewardedPlacement));
    EXPECT_FALSE(ads.IsReady("banner")) << "unknown placement";
}

TEST_F(AdNetworkTest, BadGameIdentifierLeavesTheNetworkOff) {
    AdNetwork ads(Options());
    // The texts are empty, one digit short, one digit long, and of the right length but with a
    // letter.
    for (const char* bad : {"", "123456", "12345678", "12a4567"})
        EXPECT_FALSE(ads.Initialize(bad, false)) << bad;
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_TRUE(log_.Contains("seven decimal digits"));
    // A refused identifier does not block a later good one. The second good call also returns true
    // but changes nothing, which is why test mode is still on although that call passed false.
    EXPECT_TRUE(ads.Initialize("1234567", true));
    EXPECT_TRUE(ads.Initialize("7654321", false)) << "a second initialisation is skipped";
    EXPECT_TRUE(ads.IsTestMode());
}

TEST_F(AdNetworkTest, FillRateDecidesHowOftenALoadFindsAnAdvert) {
    struct Case {
        double fill;
        int minReady, maxReady;
    };
    // At a rate of one half about 100 of 200 loads succeed, with a standard deviation of about 7,
    // so the band from 70 to 130 leaves over four deviations on each side. The rates 0 and 1 leave
    // nothing to chance and must match exactly.
    for (Case c : {Case{0.0, 0, 0}, Case{1.0, 200, 200}, Case{0.5, 70, 130}}) {
        AdNetworkOptions o = Options();
        o.fillRate = c.fill;
        AdNetwork ads(o);
        ads.Initialize("4871203", false);
        ads.SetPlayer(Player(AdResult::Finished));
        int ready = 0;
        for (int i = 0; i < 200; ++i) {
            // Each round moves time by one full load delay, so an advert used up in one round can
            // be replaced by the next; the 200 out of 200 at rate 1 depends on this.
            now_ += 2;
            ads.Update();
            if (ads.IsReady(kVideoPlacement)) {
                ++ready;
                ads.Show(kVideoPlacement, {});  // uses it up: the next one loads
            }
        }
        EXPECT_GE(ready, c.minReady) << c.fill;
        EXPECT_LE(ready, c.maxReady) << c.fill;
    }
}

TEST_F(AdNetworkTest, ResultArrivesOnAnotherThreadAndRunsOnTheMainThreadThroughTheQueue) {
    AdNetworkOptions o = Options();
    // With no delay a single Update is enough to make the placement ready.
    o.loadDelay = 0;
    AdNetwork ads(o);
    ads.Initialize("4871203", false);
    ads.Update();
    ads.SetPlayer(Player(AdResult::Finished));
    ActionQueue queue;
    const auto main = std::this_thread::get_id();
    // These two flags are shared between the network's thread and this one, so they are atomic.
    // `paid` and `ranOn` can be plain because only the queued action writes them, and it runs on
    // this thread.
    std::atomic<bool> offMain{false};
    std::atomic<bool> delivered{false};
    std::optional<AdResult> paid;
    std::thread::id ranOn;
    ads.Show(kRewardedPlacement, [&](AdResult r) {
        offMain = std::this_thread::get_id() != main;
        queue.Enqueue([&, r] {
            paid = r;
            ranOn = std::this_thread::get_id();
        });
        // Set last, so that once the waiting loop ends the action is already in the queue for
        // RunOne. The loop also keeps the captured locals alive until the callback has used them.
        delivered = true;
    });
    while (!delivered) std::this_thread::yield();
    EXPECT_TRUE(offMain);
    EXPECT_FALSE(paid.has_value()) << "nothing runs before the frame loop takes it";
    EXPECT_TRUE(queue.RunOne());
    EXPECT_EQ(paid, AdResult::Finished);
    EXPECT_EQ(ranOn, main);
    EXPECT_EQ(played_, std::vector<std::string>{kRewardedPlacement});
}

TEST_F(AdNetworkTest, ShowWhenNotReadyFailsWithoutPlaying) {
    AdNetwork ads(Options());
    ads.Initialize("4871203", false);
    ads.SetPlayer(Player(AdResult::Finished));
    // -1 means no answer yet; the waiting loop relies on no AdResult having a negative value.
    std::atomic<int> result{-1};
    // Update was not called, so nothing is loaded. The callback still has to come, with Failed, or
    // a caller waiting for it would hang.
    ads.Show(kVideoPlacement, [&](AdResult r) { result = static_cast<int>(r); });
    while (result < 0) std::this_thread::yield();
    EXPECT_EQ(result, static_cast<int>(AdResult::Failed));
    // The player is installed and would have reported Finished, so the empty list shows that Show
    // stopped before reaching it.
    EXPECT_TRUE(played_.empty());
}

TEST_F(AdNetworkTest, ScriptedReadinessAndResultOverrideTheNetwork) {
    AdNetworkOptions o = Options();
    // A full fill rate and ten seconds of waiting would normally make the placement ready, so only
    // the forced value can explain the false below.
    o.forcedReady = false;
    o.fillRate = 1;
    {
        AdNetwork ads(o);
        ads.Initialize("4871203", false);
        now_ += 10;
        ads.Update();
        EXPECT_FALSE(ads.IsReady(kRewardedPlacement));
    }
    o.forcedReady = true;
    o.forcedResult = AdResult::Skipped;
    AdNetwork ads(o);
    ads.Initialize("4871203", false);
    // Neither the clock nor Update has moved since Initialize.
    EXPECT_TRUE(ads.IsReady(kRewardedPlacement)) << "ready at once, no load delay";
    // The player would end with Finished, so getting Skipped shows that the scripted result wins.
    ads.SetPlayer(Player(AdResult::Finished));
    std::atomic<int> result{-1};
    ads.Show(kRewardedPlacement, [&](AdResult r) { result = static_cast<int>(r); });
    while (result < 0) std::this_thread::yield();
    EXPECT_EQ(result, static_cast<int>(AdResult::Skipped));
    EXPECT_TRUE(played_.empty()) << "a scripted result needs no overlay";
}

TEST_F(AdNetworkTest, ConfigurationFeedsTheOptions) {
    PlatformConfig c;
    c.adsFillRate = 0.25;
    c.adsLoadDelay = 7;
    c.adsReady = true;
    c.adResult = AdResult::Failed;
    AdNetworkOptions o = AdOptionsFrom(
        c, [] { return 1.0; }, 9);
    EXPECT_EQ(o.fillRate, 0.25);
    EXPECT_EQ(o.loadDelay, 7);
    // Both overrides are optional: left empty, as in Options(), they leave the decision to the
    // network, so the comparison checks that a value is present as well as what it is.
    EXPECT_EQ(o.forcedReady, std::optional<bool>(true));
    EXPECT_EQ(o.forcedResult, std::optional<AdResult>(AdResult::Failed));
}

}  // namespace
}  // namespace plat
