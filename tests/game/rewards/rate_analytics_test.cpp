// The rate prompt's analytics: "Rate" with "rateWindow" = "showRate" when offered, "confirmRate" or
// "cancelRate" for the player's answer.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "game/services/analytics_fixture.h"
#include "platform/device/device.h"
#include "rewards/rate/rate.h"

namespace {

// Calls the prompt's three entry points directly and reads back the recorded events in order. The
// store opener and the shown flag are static, so SetUp swaps in a stub that opens no page, and
// TearDown puts the real opener back for later tests.
class RateAnalyticsTest : public analytics_test::AnalyticsTest {
protected:
    void SetUp() override {
        Rate::showedAtThisRun = false;
        Rate::openStorePage = [](const std::string&) { return true; };
    }
    void TearDown() override {
        Rate::openStorePage = [](const std::string& link) { return plat::OpenUrl(link); };
        Rate::showedAtThisRun = false;
    }
    // Only the first parameter of event i counts. A missing event, an event without parameters or
    // another key gives "", which matches no expected step, so the check fails instead of reading
    // out of range.
    static std::string Step(size_t i) {
        const auto events = Named(Rate::kEventName);
        if (i >= events.size() || events[i].params.empty()) return "";
        const auto& [key, value] = events[i].params.front();
        return key == Rate::kEventKey ? std::get<std::string>(value) : "";
    }
};

TEST_F(RateAnalyticsTest, OfferAndAnswersAreReported) {
    Start();
    Rate* rate = engine().CreateObject("Rate")->Add<Rate>();
    rate->ShowRate();
    rate->OnRateButton();
    rate->OnCancelRateButton();
    ASSERT_EQ(Named(Rate::kEventName).size(), 3u);
    EXPECT_EQ(Step(0), "showRate");
    EXPECT_EQ(Step(1), "confirmRate");
    EXPECT_EQ(Step(2), "cancelRate");
}

}  // namespace
