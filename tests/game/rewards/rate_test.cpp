// The rate prompt: offered on the map only after five minutes of play, once per run, six times in all,
// never after the player accepted; accepting opens the store page of this application.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "platform/device/device.h"
#include "rewards/bonus/reward_popup_controller.h"
#include "rewards/rate/rate.h"
#include "support/engine_fixture.h"

namespace {

// Puts one Rate component and a hidden window into a small "map" scene, then advances game time
// and reloads scenes to see when the window is queued. The shown flag and the bonus queue are
// static and outlive a scene, so they are reset on both sides of a test. Clearing the shown flag
// alone stands for a new run, since the stored offer count and rated flag stay.
class RateTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        Rate::showedAtThisRun = false;
        opened.clear();
        // The stub captures this fixture, so TearDown has to replace it before the fixture is
        // destroyed.
        Rate::openStorePage = [this](const std::string& link) {
            opened.push_back(link);
            return true;
        };
        RewardPopupController::bonusGames.clear();
        engine().RegisterScene("map", [](eng::Engine& e, eng::Scene&) {
            eng::Object* window = e.CreateObject("RateWindow");
            window->SetActive(false);
            e.CreateObject("Rate")->Add<Rate>()->rateWindow = window;
        });
        engine().RegisterScene("game", [](eng::Engine&, eng::Scene&) {});
    }
    void TearDown() override {
        Rate::openStorePage = [](const std::string& link) { return plat::OpenUrl(link); };
        RewardPopupController::bonusGames.clear();
        Rate::showedAtThisRun = false;
    }

    // Plays on until `seconds` of game time have passed since start-up.
    void PlayUntil(double seconds) {
        while (engine().clock().Time() < seconds) engine().Frame(0.25);
    }
    // The extra frame after loading gives the new Rate component a chance to run before anything
    // is checked.
    void EnterMap() {
        ASSERT_TRUE(engine().LoadScene("map"));
        engine().Frame(1.0 / 60);
    }
    Rate* OnMap() { return engine().FindComponent<Rate>(); }
    int Offers() { return engine().store().GetInt(Rate::kShowCountKey); }

    // The names of the queued bonus windows.
    std::vector<std::string> Queued() const {
        // An entry whose window has gone with its scene reads as "", so the length still counts
        // past offers.
        std::vector<std::string> names;
        for (const auto& w : RewardPopupController::bonusGames) names.push_back(w ? w->Name() : "");
        return names;
    }

    std::vector<std::string> opened;
};

// 240 s is under the 300 s threshold and 360 s is over it. PlayUntil measures from start-up, not
// from the last scene, so the second call adds only about 120 s.
TEST_F(RateTest, MapAtFourMinutesOffersNothingAndAtSixMinutesOffersTheWindowOnce) {
    PlayUntil(240);
    EnterMap();
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(Offers(), 0);
    ASSERT_TRUE(engine().LoadScene("game"));
    PlayUntil(360);
    EnterMap();
    EXPECT_EQ(Queued(), std::vector<std::string>{"RateWindow"});
    EXPECT_EQ(Offers(), 1);
    EXPECT_TRUE(Rate::showedAtThisRun);
    // A second map visit in the same run offers nothing.
    ASSERT_TRUE(engine().LoadScene("game"));
    EnterMap();
    EXPECT_EQ(Queued().size(), 1u);
    EXPECT_EQ(Offers(), 1);
}

TEST_F(RateTest, AfterSixOffersTheWindowNeverComesAgain) {
    for (int run = 1; run <= 7; ++run) {
        Rate::showedAtThisRun = false;  // a new run
        // Each round adds 301 s, so play time is past the threshold on every visit and only the
        // stored count can stop the seventh offer.
        PlayUntil(engine().clock().Time() + 301);
        EnterMap();
        ASSERT_TRUE(engine().LoadScene("game"));
    }
    EXPECT_EQ(Queued().size(), 6u);
    EXPECT_EQ(Offers(), 6);
}

TEST_F(RateTest, AcceptingOpensTheStorePageAndEndsTheOffers) {
    PlayUntil(301);
    EnterMap();
    ASSERT_EQ(Queued().size(), 1u);
    OnMap()->OnRateButton();
    EXPECT_EQ(engine().store().GetInt(Rate::kRatedKey), 1);
    EXPECT_EQ(opened,
              std::vector<std::string>{std::string("market://details?id=") + plat::ApplicationIdentifier()});
    EXPECT_TRUE(plat::IsOpenableUrl(opened.front()));
    Rate::showedAtThisRun = false;  // a later run
    ASSERT_TRUE(engine().LoadScene("game"));
    // The shown flag is clear and enough time has passed, so the stored rated flag is what keeps
    // the queue at one.
    EnterMap();
    EXPECT_EQ(Queued().size(), 1u);
}

TEST_F(RateTest, DecliningLeavesItOfferableInALaterRun) {
    PlayUntil(301);
    EnterMap();
    OnMap()->OnCancelRateButton();
    EXPECT_FALSE(engine().store().HasKey(Rate::kRatedKey));
    EXPECT_TRUE(opened.empty());
    Rate::showedAtThisRun = false;
    ASSERT_TRUE(engine().LoadScene("game"));
    EnterMap();
    // The queue keeps the first visit's entry, so one more offer makes two.
    EXPECT_EQ(Queued().size(), 2u);
}

}  // namespace
