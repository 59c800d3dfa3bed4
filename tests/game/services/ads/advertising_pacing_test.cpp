// Interstitial pacing: the interval after launch, the arrival of the remote settings, ads-free players and
// the status setter's hook.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/store/store.h"
#include "game/services/ads/ads_fixture.h"
#include "play/game_event.h"

namespace ads_test {
namespace {

// Checks when an interstitial may appear, by moving the local clock and then reporting a game
// state to the advertising handler. The scripted network answers at once, so the count of shown
// adverts tells directly whether the pacing let one through. Later cases change what the pacing
// depends on: the ads-free value in the store, the remote settings and the development flag. The
// last two go through GameEvent::SetStatus instead, to cover the route from a status change to the
// handler.
struct PacingCase {
    const char* name;
    double after;  // seconds after launch
    bool shown;
    friend void PrintTo(const PacingCase& c, std::ostream* os) { *os << c.name; }
};

class LaunchIntervalTest : public AdsTest, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(LaunchIntervalTest, WinBannerShowsAnInterstitialOnlyAfterTheLaunchInterval) {
    Start();
    Wait(GetParam().after);
    AdvertisingGameEventHandler::CheckAdsEvents(GameState::WinBanner);
    EXPECT_EQ(Admob::ShownCount(), GetParam().shown ? 1 : 0);
    if (GetParam().shown) {
        EXPECT_EQ(Admob::LastPlacement(), "video");
    }
}

// The two cases bracket the launch interval: 299 seconds is still too early, 301 is late enough.
INSTANTIATE_TEST_SUITE_P(Pacing, LaunchIntervalTest,
                         ::testing::Values(PacingCase{"At299", 299, false}, PacingCase{"At301", 301, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The clock reads 301 at the first report, which shows an advert, and 311 at the second, only 10
// seconds later, which does not. At 611 the last show is 310 seconds back, so the count goes to 2.
TEST_F(AdsTest, TwoGameOversTenSecondsApartShowOneInterstitial) {
    Start();
    Wait(301);
    AdvertisingGameEventHandler::CheckAdsEvents(GameState::GameOver);
    Wait(10);
    AdvertisingGameEventHandler::CheckAdsEvents(GameState::GameOver);
    EXPECT_EQ(Admob::ShownCount(), 1);
    Wait(300);
    AdvertisingGameEventHandler::CheckAdsEvents(GameState::GameOver);
    EXPECT_EQ(Admob::ShownCount(), 2) << "due again an interval after the last show";
}

TEST_F(AdsTest, OtherStatesAndUnreadyAdvertsShowNothing) {
    Start(/*ready=*/false);
    Wait(301);
    AdvertisingGameEventHandler::CheckAdsEvents(GameState::GameOver);
    EXPECT_EQ(Admob::ShownCount(), 0) << "no advert loaded";
    // The interval restarts on a show, not on an attempt. With no advert ready, the attempt at 301
    // seconds leaves the pacing due.
    EXPECT_TRUE(AdvertisingConfiguration::CanShowInterstitial()) << "an unshown advert keeps it due";
}

TEST_F(AdsTest, InterstitialOnlyOnWinBannerAndGameOver) {
    Start();
    // Past the interval on purpose, so that the state alone can hold the advert back.
    Wait(301);
    for (GameState s :
         {GameState::Playing, GameState::WinMenu, GameState::PreFailed, GameState::PrePlayBanner})
        AdvertisingGameEventHandler::CheckAdsEvents(s);
    EXPECT_EQ(Admob::ShownCount(), 0);
}

TEST_F(AdsTest, AdsFreePlayerNeverSeesAnInterstitialButRewardedVideosStillPay) {
    Start();
    engine().store().SetInt("AdsFreeFromIap", 1);
    // Far beyond the interval, so the refusals below come from the ads-free value and not from
    // pacing.
    Wait(10000);
    AdvertisingGameEventHandler::CheckAdsEvents(GameState::WinBanner);
    AdvertisingGameEventHandler::CheckAdsEvents(GameState::GameOver);
    EXPECT_EQ(Admob::ShownCount(), 0);
    EXPECT_FALSE(AdvertisingConfiguration::CanShowInterstitial());

    int paid = 0;
    // The result arrives on the network's thread, so the callback just queues the pay-out and the
    // counter changes in a frame. The inner lambda copies `watched`, since the outer call has
    // returned by the time it runs.
    Admob::SetOnRewardedVideoAction(
        [&](bool watched) { MainThreadQueue::Enqueue([&paid, watched] { paid += watched ? 1 : 0; }); });
    ASSERT_TRUE(Admob::IsRewardedVideoReady());
    Admob::ShowRewardedVideo();
    ASSERT_TRUE(QueuedWithin(1));
    Frames(1);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, AdsFreeOtherValuesStillAllowInterstitials) {
    Start();
    // The value 1 turns interstitials off; 2 does not, so the setting is not a plain zero or
    // non-zero test.
    engine().store().SetInt("AdsFreeFromIap", 2);
    Wait(301);
    EXPECT_TRUE(AdvertisingConfiguration::CanShowInterstitial());
}

TEST_F(AdsTest, RemoteSettingsRestartTheIntervalWithTheirValue) {
    GameRemoteSettings::SecondsBetweenAds = 60;
    Start();
    // These 200 seconds already exceed the new 60. If the interval still counted from launch, an
    // advert would be due at once, so the refusal after a further 59 seconds proves the restart.
    Wait(200);
    GameRemoteSettings::SettingsLoaded = true;
    Advance(1.1);  // the wait checks once a second
    EXPECT_EQ(AdvertisingConfiguration::secondsBetweenAds, 60);
    Wait(59);
    EXPECT_FALSE(AdvertisingConfiguration::CanShowInterstitial()) << "the interval restarts on arrival";
    Wait(2);
    EXPECT_TRUE(AdvertisingConfiguration::CanShowInterstitial());
    // The value is static and the fixture does not reset it, so it is put back here for the tests
    // that follow in the same process.
    GameRemoteSettings::SecondsBetweenAds = GameRemoteSettings::kDefaultSecondsBetweenAds;
}

TEST_F(AdsTest, DevelopmentBuildPacesAtThirtySecondsOnceTheSettingsLoad) {
    // No restoring is needed: the fixture's SetUp clears this flag before each test.
    AdvertisingConfiguration::developmentBuild = true;
    Start();
    GameRemoteSettings::SettingsLoaded = true;
    Advance(1.1);
    EXPECT_EQ(AdvertisingConfiguration::secondsBetweenAds, 30);
    Wait(31);
    EXPECT_TRUE(AdvertisingConfiguration::CanShowInterstitial());
}

TEST_F(AdsTest, SettingTheSameStatusTwiceCallsTheAdvertisingHookOnce) {
    Start();
    std::vector<GameState> seen;
    // Replaces the hook after Start, which installs the advertising one and would otherwise
    // overwrite this. The lambda refers to a local vector; TearDown clears the hook after the
    // test.
    session_hooks::checkAdsEvents = [&](GameState s) { seen.push_back(s); };
    engine().CreateObject("GameEvent")->Add<GameEvent>();
    GameEvent::SetStatus(GameState::GameOver);
    GameEvent::SetStatus(GameState::GameOver);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], GameState::GameOver);
}

// Here the hook installed by Start stays in place, so the status change travels through it to the
// handler and on to the advert.
TEST_F(AdsTest, StatusSetterReachesTheInterstitial) {
    Start();
    Wait(301);
    engine().CreateObject("GameEvent")->Add<GameEvent>();
    GameEvent::SetStatus(GameState::GameOver);
    EXPECT_EQ(Admob::ShownCount(), 1);
}

}  // namespace
}  // namespace ads_test
