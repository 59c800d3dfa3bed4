// The fortune wheel on the map: its free-spin timer, countdown, prizes and video spins.
#include <fmt/format.h>

#include <string>

#include "bonus_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "progress/inventory_keys.h"
#include "rewards/bonus/bonus_finger.h"
#include "services/ads/admob.h"

namespace bonus_test {
namespace {

using eng::TimeSpan;

class FortuneWheelTest : public BonusTest {};

// Nothing is stored yet, and a missing expiry counts as ready: one free round, the badge on and
// the hint finger shown without its usual delay.
TEST_F(FortuneWheelTest, OnFirstLaunchTheWheelIsReadyWithItsBadgeAndFingerAtOnce) {
    Start();
    OpenMap();
    EXPECT_TRUE(wheel->IsWheelReady());
    EXPECT_FALSE(wheel->isWaiting);
    EXPECT_EQ(TimerText(), "Ready!");
    EXPECT_TRUE(wheel->iconIndicator->ActiveInHierarchy());
    EXPECT_EQ(Wheel().mNumFreeRounds, 1);
    const BonusFinger* finger = wheel->object().Get<BonusFinger>();
    ASSERT_NE(finger, nullptr);
    EXPECT_TRUE(finger->fingerImage->ActiveInHierarchy()) << "a player who never spun sees the hint at once";
}

TEST_F(FortuneWheelTest, AFreeSpinStartsTwoHoursOfCountdownAndTheWheelIsReadyAgainAfterThem) {
    Start();
    OpenMap();
    wheel->mainRewardWindow->SetActive(true);
    Frames(2);
    // The prize is fixed to gems because the extra-spin prize would keep the wheel ready and start
    // no countdown.
    OnlySlot(SlotWith("gem"));
    wheel->FreeSpin();
    EXPECT_TRUE(Wheel().Spinning());
    EXPECT_FALSE(wheel->paidButton->Enabled()) << "the video button is switched off during a free spin";
    EXPECT_FALSE(wheel->closeButton->interactable);
    ASSERT_TRUE(SpinEnded());
    // Read straight after the last frame of the spin. The manual clock does not move between
    // frames, so the expiry can be compared exactly.
    const eng::DateTime ended = engine().clock().UtcNow();
    EXPECT_EQ(StoredExpiry(FortuneWheelManager::kExpirationKey), ended.AddHours(2))
        << "exactly two hours after the spin ended";
    EXPECT_EQ(StoredExpiry(FortuneWheelManager::kExpirationKey).Kind(), eng::DateTimeKind::Utc);
    EXPECT_TRUE(wheel->isWaiting);
    EXPECT_FALSE(wheel->iconIndicator->ActiveInHierarchy());
    EXPECT_TRUE(wheel->paidButton->Enabled());
    EXPECT_TRUE(wheel->winPopup->ActiveInHierarchy());

    // The countdown: hours, minutes and seconds while hours are left, then minutes and seconds.
    const eng::DateTime expiry = StoredExpiry(FortuneWheelManager::kExpirationKey);
    // The helper leaves half a second more than asked and then runs one frame, so about 1:05:03.48
    // remains. The text cuts off the fraction, which keeps the expected second stable.
    LeaveUntil(expiry, TimeSpan(1, 5, 3));
    EXPECT_EQ(TimerText(), "1h 5m 3s");
    // The minutes are shown even at 0 as long as an hour is left. Below one hour the hour part
    // disappears.
    LeaveUntil(expiry, TimeSpan(1, 0, 5));
    EXPECT_EQ(TimerText(), "1h 0m 5s");
    LeaveUntil(expiry, TimeSpan(0, 59, 30));
    EXPECT_EQ(TimerText(), "59m 30s");
    LeaveUntil(expiry, TimeSpan(0, 9, 7));
    EXPECT_EQ(TimerText(), "9m 7s");
    EXPECT_EQ(wheel->expirationText, "9m 7s");
    LeaveUntil(expiry, TimeSpan(0, 0, 1));
    EXPECT_TRUE(wheel->isWaiting) << "one second is still left";
    EXPECT_EQ(TimerText(), "0m 1s");
    // About 1.48 s were left, so a jump of 2 s passes the expiry, and the next frame has to hand
    // back the free round, the badge and the ready text together.
    Jump(TimeSpan(0, 0, 2));
    EXPECT_FALSE(wheel->isWaiting);
    EXPECT_EQ(TimerText(), "Ready!");
    EXPECT_EQ(Wheel().mNumFreeRounds, 1);
    EXPECT_TRUE(wheel->freeSpinImg->ActiveInHierarchy());
    EXPECT_TRUE(wheel->iconIndicator->ActiveInHierarchy());
}

TEST_F(FortuneWheelTest, TheDrawnPrizeIsPaidShownAndTheOneTheWheelStopsOn) {
    Start();
    OpenMap();
    wheel->mainRewardWindow->SetActive(true);
    Frames(2);
    const int gems = InitScript::Gems;
    wheel->FreeSpin();
    // The prize is drawn when the spin starts, and the turning only leads up to it. Reading the
    // slot now lets the test compare it with where the wheel really stops.
    const int drawn = Wheel().DrawnSlot();
    ASSERT_TRUE(SpinEnded());
    EXPECT_EQ(Wheel().SlotUnderPointer(), drawn);
    const plat::PrizeSlot& slot = Wheel().prizes[static_cast<size_t>(drawn)];
    EXPECT_EQ(wheel->rewardImage->art, slot.picture);
    ASSERT_TRUE(LastPrize::Last());
    const LastPrize& last = *LastPrize::Last();
    EXPECT_EQ(last.source, "wheel");
    // The draw is left open here, so each kind is checked in its own way. Gems are compared with
    // the count before the spin, in memory and in the store. Other goods start from an empty
    // stock, so the stored count equals the prize. An extra spin adds to no stock and is skipped.
    if (last.kind == "Gems") {
        EXPECT_EQ(InitScript::Gems, gems + last.amount);
        EXPECT_EQ(store().GetInt("Gems"), gems + last.amount);
        EXPECT_EQ(slot.label, fmt::format("x{}", last.amount));
        EXPECT_EQ(wheel->winPopup->Child(0)->Get<eng::Text>()->text,
                  fmt::format("Won coins : {}", last.amount));
    } else if (last.kind != "FreeSpin") {
        EXPECT_EQ(store().GetInt(last.kind), last.amount);
        EXPECT_EQ(slot.label, fmt::format("x{}", last.amount));
    }
}

// One kind of prize: the picture that finds its slot, the store key its stock is kept under, and
// the pop-up text that stands before the amount.
struct PrizeCase {
    const char* name;
    const char* art;
    const char* storeKey;
    const char* line;
};
// The test framework looks for this function by name and uses it to print the case in failure
// messages.
void PrintTo(const PrizeCase& c, std::ostream* os) {
    *os << c.name;
}

class WheelPrizeTest : public BonusTest, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(WheelPrizeTest, EachKindOfPrizeGoesIntoTheStockWithItsLine) {
    const PrizeCase& c = GetParam();
    Start();
    OpenMap();
    wheel->mainRewardWindow->SetActive(true);
    Frames(2);
    const int slot = SlotWith(c.art);
    // A missing picture gives -1. Going on with that would set every slot's probability to 0 and
    // leave the wheel with nothing to draw.
    ASSERT_GE(slot, 0);
    OnlySlot(slot);
    const int before = store().GetInt(c.storeKey);
    wheel->FreeSpin();
    ASSERT_TRUE(SpinEnded());
    const int amount = LastPrize::Last()->amount;
    EXPECT_GE(amount, 1);
    // Compared with the stock before the spin, so the check does not depend on what a player
    // starts with.
    EXPECT_EQ(store().GetInt(c.storeKey), before + amount);
    EXPECT_EQ(wheel->winPopup->Child(0)->Get<eng::Text>()->text, fmt::format("{}{}", c.line, amount));
    // The window must be usable again after the prize, since the close button is locked while the
    // wheel turns.
    EXPECT_TRUE(wheel->closeIndicator->ActiveInHierarchy());
    EXPECT_TRUE(wheel->closeButton->interactable);
}

INSTANTIATE_TEST_SUITE_P(Prizes, WheelPrizeTest,
                         ::testing::Values(PrizeCase{"Gems", "gem", "Gems", "Won coins : "},
                                           PrizeCase{"ColorBalls", "boost_colorball", "ColorBallBoost",
                                                     "Won colorful bombs : "},
                                           PrizeCase{"Aim", "boost_aim", "AimBoost", "Won super aim : "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FortuneWheelTest, TheExtraSpinPrizeKeepsTheWheelReadyUntilTheExtraSpinEnds) {
    Start();
    OpenMap();
    wheel->mainRewardWindow->SetActive(true);
    Frames(2);
    // The slot with the wheel picture is the extra spin. The spin takes the free rounds from 1 to
    // 0 and the prize puts one back, so the wheel is ready again and no expiry is written.
    OnlySlot(SlotWith("icon_wheel"));
    wheel->FreeSpin();
    ASSERT_TRUE(SpinEnded());
    EXPECT_FALSE(wheel->isWaiting);
    EXPECT_FALSE(store().HasKey(FortuneWheelManager::kExpirationKey)) << "no timer yet";
    EXPECT_EQ(Wheel().mNumFreeRounds, 1);
    EXPECT_TRUE(wheel->freeSpinImg->ActiveInHierarchy());
    EXPECT_EQ(TimerText(), "Ready!");
    ASSERT_EQ(LastPrize::Last()->kind, "FreeSpin");

    OnlySlot(SlotWith("gem"));
    wheel->FreeSpin();
    ASSERT_TRUE(SpinEnded());
    EXPECT_TRUE(wheel->isWaiting);
    // The two hours count from the end of the extra spin, not from the first one, so winning it
    // does not shorten the wait.
    EXPECT_EQ(StoredExpiry(FortuneWheelManager::kExpirationKey), engine().clock().UtcNow().AddHours(2));
}

TEST_F(FortuneWheelTest, AVideoSpinTakenWhileTheFreeSpinIsReadyUsesTheFreeSpin) {
    Start(true);
    OpenMap();
    wheel->mainRewardWindow->SetActive(true);
    Frames(2);
    OnlySlot(SlotWith("gem"));
    wheel->CheckRewardVideo();
    // The advert's result arrives from another thread, so the test runs frames until the spin
    // starts instead of expecting it right after the press.
    ASSERT_TRUE(FramesUntil([this] { return Wheel().Spinning(); })) << "the watched video spins the wheel";
    // The free round is spent before any currency: the rounds go from 1 to 0 while the unit earned
    // by the video stays unspent.
    EXPECT_EQ(Wheel().mNumFreeRounds, 0);
    EXPECT_EQ(Wheel().Currency(), 1) << "the video's unit waits for the next spin";
    ASSERT_TRUE(SpinEnded());
    EXPECT_TRUE(wheel->isWaiting) << "the free spin was used, so the timer runs";

    // Now no free round is left, so the spin has to be paid for. The unit kept from before and the
    // new one make 2, and the spin takes 1.
    wheel->CheckRewardVideo();
    ASSERT_TRUE(FramesUntil([this] { return Wheel().Spinning(); }));
    EXPECT_EQ(Wheel().Currency(), 1) << "two units came in, the paid spin took one";
    ASSERT_TRUE(SpinEnded());
}

TEST_F(FortuneWheelTest, WithoutAVideoReadyTheVideoButtonChangesNothing) {
    Start();
    OpenMap();
    wheel->mainRewardWindow->SetActive(true);
    Frames(2);
    wheel->CheckRewardVideo();
    // A second of frames gives a late advert result the chance to start a spin, so the checks
    // below do not pass merely because they came too early.
    Seconds(1);
    EXPECT_FALSE(Wheel().Spinning());
    EXPECT_EQ(Wheel().mNumFreeRounds, 1);
    EXPECT_TRUE(wheel->paidButton->interactable);
    EXPECT_TRUE(wheel->closeButton->interactable);
}

// Whether a tap on the middle of the wheel's video button would press it: it is the button hit there and
// it is live (what also decides whether it is drawn greyed).
bool VideoButtonLive(eng::Engine& engine, eng::Button& button) {
    eng::UiSystem& ui = eng::UiSystem::Install(engine);
    // The result is thrown away. The call is needed because the button's screen rectangle is read
    // next and is right only after the layout.
    ui.HitTest({0, 0});  // lays the canvases out
    const eng::Rect r = button.object().Get<eng::RectTransform>()->ScreenRect();
    const eng::UiSystem::Hit hit = ui.HitTest({r.x + r.w / 2, r.y + r.h / 2});
    // Both conditions count: something lying over the button would take the hit, and a greyed
    // button would take it without being live.
    return hit.button.Get() == &button && hit.buttonInteractable;
}

// Regression: the video spin button was drawn as a live one while it could do nothing: with no video
// ready, and while it was switched off for the free spin.
TEST_F(FortuneWheelTest, TheVideoButtonIsGreyedWithoutAVideoReadyAndWhileSwitchedOff) {
    Start();
    OpenMap();
    wheel->mainRewardWindow->SetActive(true);
    Seconds(0.5);
    eng::Button& paid = *wheel->paidButton;
    EXPECT_FALSE(VideoButtonLive(engine(), paid)) << "no video is ready";
    // The greying does not come from the button's own switch. The wheel's setting stays untouched
    // and takes effect again as soon as a video is ready.
    EXPECT_TRUE(paid.interactable) << "its own switch is left as the wheel set it";

    // Starting again destroys the first engine with all its objects, so the earlier button
    // reference is dead. The map is opened anew and the button fetched again.
    Start(true);
    OpenMap();
    wheel->mainRewardWindow->SetActive(true);
    // The videos are loaded in the background, so the test waits for readiness before it judges
    // the button.
    ASSERT_TRUE(FramesUntil([this] { return Admob::IsRewardedVideoReady(); }));
    Seconds(0.5);
    eng::Button& ready = *wheel->paidButton;
    EXPECT_TRUE(VideoButtonLive(engine(), ready)) << "a video is ready";
    OnlySlot(SlotWith("gem"));
    wheel->FreeSpin();
    Frames(1);
    EXPECT_FALSE(VideoButtonLive(engine(), ready)) << "switched off during the free spin";
    ASSERT_TRUE(SpinEnded());
    Frames(1);
    EXPECT_TRUE(VideoButtonLive(engine(), ready)) << "on again once the spin has ended";
}

TEST_F(FortuneWheelTest, AStoredExpiryInTheFutureStartsTheWheelWaitingWithTheFingerDelayed) {
    Start();
    // Written before the map opens, because the wheel takes its state from the store when it
    // starts. The expiry is kept as the decimal text of the date's binary form.
    store().SetString(FortuneWheelManager::kExpirationKey,
                      std::to_string(engine().clock().UtcNow().Add(TimeSpan(1, 0, 5)).ToBinary()));
    OpenMap();
    EXPECT_TRUE(wheel->isWaiting);
    EXPECT_EQ(Wheel().mNumFreeRounds, 0);
    EXPECT_FALSE(wheel->freeSpinImg->ActiveSelf());
    // Only the start is compared, since the seconds have already begun to run. The extra 5 s keep
    // the time left above one hour during the first frames.
    EXPECT_EQ(TimerText().substr(0, 6), "1h 0m ");
    const BonusFinger* finger = wheel->object().Get<BonusFinger>();
    EXPECT_FALSE(finger->fingerImage->ActiveInHierarchy());
    // With the wheel waiting, the finger comes back only after a delay, and 6.1 s is enough to see
    // it.
    Seconds(6.1);
    EXPECT_TRUE(finger->fingerImage->ActiveInHierarchy()) << "shown again after its delay";
}

TEST_F(FortuneWheelTest, AStoredExpiryThatIsNoNumberIsLoggedAndTakenAsReady) {
    // Set up before the engine starts, so that it is already listening when the map load reads the
    // bad value.
    eng::LogCapture log;
    Start();
    store().SetString(FortuneWheelManager::kExpirationKey, "tomorrow");
    OpenMap();
    // Taking an unreadable expiry as ready costs at most one early spin, whereas waiting on it
    // would have no end, as there is no time to count down to.
    EXPECT_FALSE(wheel->isWaiting);
    EXPECT_EQ(TimerText(), "Ready!");
    EXPECT_TRUE(log.Contains("Stored bonus time is not a date, taken as ready: wheelExpirationTime"));
}

}  // namespace
}  // namespace bonus_test
