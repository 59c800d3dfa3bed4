// The promotional offer on the manual clock: its 48 hours from the first start, the labels, the views,
// the end by purchase or by time, and what an unreadable stored end does.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/datetime/datetime.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "store/promo/promo_offer.h"
#include "store/promo/promo_offer_view.h"
#include "support/engine_fixture.h"

namespace {

// Spelled out here instead of taken from the class, so a changed key, which would lose the ends
// already stored, fails these tests.
constexpr const char* kEndKey = "PromoOfferExireTime";
constexpr const char* kFirstKey = PromoOffer::KEY_PROMO_OFFER_FIRST_TIME;

// The offer keeps its flag and label text in static members, which outlive an engine. They are
// reset on both sides of each test so that no test sees another's offer, and again after a
// restart, where they would be gone in a new process.
class PromoOfferTest : public eng::test::EngineTest {
protected:
    void SetUp() override { PromoOffer::Reset(); }
    void TearDown() override { PromoOffer::Reset(); }

    eng::Store& store() { return engine().store(); }
    eng::DateTime UtcNow() { return engine().clock().UtcNow(); }
    // Moves the clock without running a frame, so the owner and the views notice only at their
    // next check.
    void Jump(eng::TimeSpan span) { engine().clock().Jump(span); }

    // The offer's owner, as the map has it.
    PromoOffer* MakeOwner() { return engine().CreateObject("PromoOffer")->Add<PromoOffer>(); }
    // A view with a label: the shop's window or a badge that hides once the offer is over.
    PromoOfferView* MakeView(bool window) {
        // Configured while inactive, as a scene build does, then shown.
        eng::Object* o = engine().CreateObject(window ? "PromoWindow" : "PromoBadge");
        o->SetActive(false);
        // The position has to be set before the view is shown, because the window records it as
        // the place it slides back to.
        o->SetLocalPosition(window ? eng::Vec2{0, -1400} : eng::Vec2{-292, -470});
        eng::Object* label = engine().CreateObject("Label", o);
        PromoOfferView* view = o->Add<PromoOfferView>();
        view->ExpirationTimeLabel = label->Add<eng::Text>();
        view->isWindow = window;
        // The two kinds are opposites: the window stays up when the offer ends and shows the long
        // label, while the badge hides itself and shows the short one.
        view->canBeDisabled = !window;
        view->shortExpirationLabel = !window;
        o->SetActive(true);
        return view;
    }
    static std::string Label(PromoOfferView* view) { return view->ExpirationTimeLabel->text; }
    // An owner whose offer has `left` to run.
    PromoOffer* OwnerWithTimeLeft(eng::TimeSpan left) {
        // The owner reads the stored end as it is added, so the text must be in the store first.
        // Keep the time left within 48 hours, or the owner cuts it back.
        store().SetString(kEndKey, PromoOffer::EndToText(UtcNow() + left));
        PromoOffer* offer = MakeOwner();
        return offer;
    }
};

TEST_F(PromoOfferTest, FirstStartRunsFortyEightHoursAndStoresTheEndAtOnce) {
    // No frame runs between this reading and the owner's, so the ends below can be compared
    // exactly.
    const eng::DateTime start = UtcNow();
    PromoOffer* offer = MakeOwner();
    EXPECT_EQ(offer->expirationTime, start.AddHours(48));
    EXPECT_TRUE(PromoOffer::IsPromoOfferAvailable);
    ASSERT_TRUE(store().HasKey(kEndKey)) << "a run killed before leaving the map keeps its 48 hours";
    EXPECT_EQ(PromoOffer::EndFromText(store().GetString(kEndKey)), start.AddHours(48));
    // The first-visit mark is written on leaving, not at the start.
    EXPECT_FALSE(store().HasKey(kFirstKey));

    PromoOfferView* badge = MakeView(false);
    // Long enough for the first refresh. The time left is then just under 48 hours, and whole
    // units are cut, not rounded: 47 hours make one day and 23 hours.
    Advance(0.15);
    EXPECT_EQ(Label(badge), "1d 23h");
}

TEST_F(PromoOfferTest, StoredEndIsUtcTicksMarkedUtc) {
    const eng::DateTime end(2026, 6, 17, 12, 0, 0, 0, eng::DateTimeKind::Utc);
    const std::string text = PromoOffer::EndToText(end);
    // Bit 62 marks the time as UTC. The ticks of any valid date stay below that bit, so setting it
    // does not alter them.
    EXPECT_EQ(std::stoll(text), end.Ticks() | (int64_t{1} << 62));
    EXPECT_EQ(PromoOffer::EndFromText(text), end);
}

TEST_F(PromoOfferTest, RestartFortySevenHoursAfterTheFirstStartShowsOneHourLeft) {
    MakeOwner();
    Frames(2);
    Restart();
    // Static members survive the restart within one process, so this stands for the fresh process
    // a player would get.
    PromoOffer::Reset();
    engine().clock().Jump(eng::TimeSpan::FromHours(47));
    EXPECT_TRUE(store().HasKey(kFirstKey)) << "leaving stores the first-visit mark";
    PromoOffer* offer = MakeOwner();
    PromoOfferView* badge = MakeView(false);
    PromoOfferView* window = MakeView(true);
    window->ShowWindow();
    Advance(0.15);
    EXPECT_NEAR(offer->expirationTimeSpan.TotalHours(), 1.0, 0.01);
    // Under an hour the short and long forms are the same, so badge and window agree.
    EXPECT_EQ(Label(badge), "59m 59s");
    EXPECT_EQ(Label(window), "59m 59s");
    EXPECT_TRUE(PromoOffer::IsPromoOfferAvailable);
}

// A time left and the label expected in each form. From a day up both give days and hours; from an
// hour up the short form drops the seconds; below that both give minutes and seconds; at zero or
// less both are empty.
struct LabelCase {
    const char* name;
    eng::TimeSpan left;
    const char* shortLabel;
    const char* longLabel;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the type's namespace.
// Failures then print the case name instead of raw bytes.
void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << c.name;
}

class PromoLabel : public PromoOfferTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(PromoLabel, ShowsTheTimeLeft) {
    PromoOffer* offer = MakeOwner();
    // Set by hand with no frame afterwards, since the owner's next check would work the span out
    // from the clock again.
    offer->expirationTimeSpan = GetParam().left;
    EXPECT_EQ(PromoOffer::GetExpirationLabel(true), GetParam().shortLabel);
    EXPECT_EQ(PromoOffer::GetExpirationLabel(false), GetParam().longLabel);
    // Compared after the long form, which is the last one asked for.
    EXPECT_EQ(PromoOffer::expirationText, GetParam().longLabel);
}

// The exact day and the exact hour pin the borders: each already belongs to the larger form, with
// its zero shown, as in "1d 0h".
INSTANTIATE_TEST_SUITE_P(
    Cases, PromoLabel,
    ::testing::Values(LabelCase{"OneHourFiveMinutes", eng::TimeSpan(1, 5, 0), "1h 5m", "1h 5m 0s"},
                      LabelCase{"FiftyNineSeconds", eng::TimeSpan(0, 0, 59), "0m 59s", "0m 59s"},
                      LabelCase{"FirstStart", eng::TimeSpan(47, 59, 59), "1d 23h", "1d 23h"},
                      LabelCase{"ExactlyADay", eng::TimeSpan(24, 0, 0), "1d 0h", "1d 0h"},
                      LabelCase{"ExactlyAnHour", eng::TimeSpan(1, 0, 0), "1h 0m", "1h 0m 0s"},
                      LabelCase{"HalfAnHour", eng::TimeSpan(0, 30, 5), "30m 5s", "30m 5s"},
                      LabelCase{"Over", eng::TimeSpan(0, 0, 0), "", ""},
                      LabelCase{"LongOver", eng::TimeSpan(-2, 0, 0), "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PromoOfferTest, LabelsReadWithTheClockOnOneOwner) {
    // Read at the owner's own checks, with no frame (and so no real time) in between.
    PromoOffer* offer = OwnerWithTimeLeft(eng::TimeSpan(1, 5, 0));
    EXPECT_EQ(PromoOffer::GetExpirationLabel(true), "1h 5m");
    EXPECT_EQ(PromoOffer::GetExpirationLabel(false), "1h 5m 0s");
    // Of 65 minutes, 64 minutes and 1 second pass, which leaves 59 seconds. The second jump uses
    // up exactly those, and a remainder of zero already counts as over.
    Jump(eng::TimeSpan(0, 65, 0) - eng::TimeSpan(0, 0, 59));
    // The label is built from the span the owner last worked out, so the jump shows only after
    // this check.
    offer->CheckPromoOfferAvailable();
    EXPECT_EQ(PromoOffer::GetExpirationLabel(true), "0m 59s");
    EXPECT_EQ(PromoOffer::GetExpirationLabel(false), "0m 59s");
    Jump(eng::TimeSpan(0, 0, 59));
    offer->CheckPromoOfferAvailable();
    EXPECT_FALSE(PromoOffer::IsPromoOfferAvailable);
    EXPECT_EQ(PromoOffer::GetExpirationLabel(false), "");
}

TEST_F(PromoOfferTest, PromoPurchaseEndsTheOfferWithinAFrame) {
    OwnerWithTimeLeft(eng::TimeSpan(20, 0, 0));
    PromoOfferView* badge = MakeView(false);
    PromoOfferView* window = MakeView(true);
    window->ShowWindow();
    Advance(1.2);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The seconds are left out because they depend on how the frames fall.
    ASSERT_EQ(Label(window).rfind("19h 59m ", 0), 0u) << Label(window);
    ASSERT_TRUE(badge->object().ActiveSelf());

    // Read before the claim with no frame between, so the stored end must equal it exactly.
    const eng::DateTime claimed = UtcNow();
    PromoOffer::OnPromoOfferClaimed();
    // The claim is a static call that names no view; one frame is what the views get to notice it.
    Frames(1);
    EXPECT_FALSE(PromoOffer::IsPromoOfferAvailable);
    EXPECT_FALSE(badge->object().ActiveSelf()) << "a badge that may be disabled hides";
    // The window may not be disabled, so it stays up with this text where the label function would
    // give an empty one.
    EXPECT_EQ(Label(window), "Now");
    EXPECT_FALSE(window->Refreshing());
    EXPECT_EQ(PromoOffer::SecondsLeft(), 0);
    EXPECT_EQ(PromoOffer::EndFromText(store().GetString(kEndKey)), claimed)
        << "the end is written with the purchase, so a restart finds the offer over";
}

TEST_F(PromoOfferTest, ClaimWithoutAnOwnerStillEndsTheOffer) {
    // Bought from the shop over a level, where no owner lives: the map must not offer it again.
    store().SetString(kEndKey, PromoOffer::EndToText(UtcNow() + eng::TimeSpan(30, 0, 0)));
    // With no owner to do it, the static call has to write the end to the store itself.
    PromoOffer::OnPromoOfferClaimed();
    EXPECT_FALSE(PromoOffer::IsPromoOfferAvailable);
    store().Save();
    Restart();
    // Clears the flag the claim set, so the last check depends on the new owner reading the stored
    // end.
    PromoOffer::Reset();
    MakeOwner();
    EXPECT_FALSE(PromoOffer::IsPromoOfferAvailable);
}

TEST_F(PromoOfferTest, TimeRunningOutEndsTheOfferForTheRun) {
    OwnerWithTimeLeft(eng::TimeSpan(0, 0, 3));
    PromoOfferView* badge = MakeView(false);
    Advance(1.2);
    // About 1.8 seconds are left, and the fraction is cut. Two more seconds then pass the end.
    EXPECT_EQ(Label(badge), "0m 1s");
    EXPECT_TRUE(badge->object().ActiveSelf());
    Advance(2.0);
    EXPECT_FALSE(PromoOffer::IsPromoOfferAvailable);
    EXPECT_FALSE(badge->object().ActiveSelf());
    // The flag never turns back within the run, even if the clock is set back.
    Jump(-eng::TimeSpan::FromHours(5));
    // With the clock five hours back the end lies in the future again, so only the remembered flag
    // can keep the offer closed.
    Frames(2);
    EXPECT_FALSE(PromoOffer::IsPromoOfferAvailable);
}

TEST_F(PromoOfferTest, LeavingStoresTheEndAndTheFirstVisitMark) {
    PromoOffer* offer = OwnerWithTimeLeft(eng::TimeSpan(5, 0, 0));
    const eng::DateTime end = offer->expirationTime;
    // Switching the owner off is what leaving the map amounts to. It must write both keys and save
    // them, as the test makes no save of its own.
    offer->object().SetActive(false);
    EXPECT_EQ(store().GetInt(kFirstKey), 1);
    EXPECT_EQ(PromoOffer::EndFromText(store().GetString(kEndKey)), end);
    EXPECT_FALSE(store().HasUnsavedChanges()) << "stored and saved";
}

struct BadEndCase {
    const char* name;
    const char* text;
};

void PrintTo(const BadEndCase& c, std::ostream* os) {
    *os << c.name;
}

class PromoUnreadableEnd : public PromoOfferTest, public ::testing::WithParamInterface<BadEndCase> {};

TEST_P(PromoUnreadableEnd, RunsAFreshFortyEightHoursLoggedAndKeepsTheOtherValues) {
    // The values next to the end show that recovery replaces that one key and does not wipe the
    // store.
    store().SetInt("Gems", 77);
    // The mark makes this a returning player, so the fresh 48 hours must come from the bad text
    // and not from a first start.
    store().SetInt(kFirstKey, 1);
    store().SetString("VipPointExpirationDate", "-8584912345678901234");
    store().SetString(kEndKey, GetParam().text);
    const eng::DateTime now = UtcNow();
    PromoOffer* offer = MakeOwner();
    EXPECT_EQ(offer->expirationTime, now.AddHours(48));
    EXPECT_TRUE(PromoOffer::IsPromoOfferAvailable);
    EXPECT_TRUE(log().Contains("Promo offer: the stored end")) << "the bad text is reported";
    EXPECT_EQ(PromoOffer::EndFromText(store().GetString(kEndKey)), now.AddHours(48)) << "replaced";
    EXPECT_EQ(store().GetInt("Gems"), 77);
    EXPECT_EQ(store().GetInt(kFirstKey), 1);
    EXPECT_EQ(store().GetString("VipPointExpirationDate"), "-8584912345678901234");
}

// The trailing text catches a parser that stops at the first bad character. 18446744073709551616
// is 2^64, one more than 64 bits hold. 9223372036854775807 does fit, but without the UTC bit it
// leaves 4611686018427387903 ticks, past the last tick of the year 9999, 3155378975999999999.
INSTANTIATE_TEST_SUITE_P(Texts, PromoUnreadableEnd,
                         ::testing::Values(BadEndCase{"Empty", ""}, BadEndCase{"Words", "soon"},
                                           BadEndCase{"TrailingSpace", "5249291008000000000 x"},
                                           BadEndCase{"BeyondSixtyFourBits", "18446744073709551616"},
                                           BadEndCase{"TicksBeyondYear9999", "9223372036854775807"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PromoOfferTest, AnEndFurtherAheadThanTheOfferIsBroughtBack) {
    // The device clock was set back after the first start.
    const eng::DateTime now = UtcNow();
    // The text is readable but 720 hours ahead, so the end is cut to 48 hours from now with a
    // warning.
    store().SetString(kEndKey, PromoOffer::EndToText(now.AddDays(30)));
    PromoOffer* offer = MakeOwner();
    EXPECT_EQ(offer->expirationTime, now.AddHours(48));
    EXPECT_TRUE(log().Contains("more than 48 hours ahead", eng::LogLevel::Warning));
}

TEST_F(PromoOfferTest, WindowSlidesInAndBackOut) {
    OwnerWithTimeLeft(eng::TimeSpan(3, 0, 0));
    PromoOfferView* window = MakeView(true);
    const eng::Vec2 parked = window->object().LocalPosition();
    EXPECT_EQ(window->originalPosition, parked);
    window->ShowWindow();
    // Partway through the slide, so the window has left its place. At 1.1 seconds in all it must
    // rest on exactly zero, since the positions are compared without tolerance.
    Advance(0.5);
    EXPECT_NE(window->object().LocalPosition(), parked);
    Advance(0.6);
    EXPECT_EQ(window->object().LocalPosition(), (eng::Vec2{0, 0}));
    window->HideWindow();
    // Sliding out is given about half the time allowed for sliding in.
    Advance(0.55);
    EXPECT_EQ(window->object().LocalPosition(), parked);
}

TEST_F(PromoOfferTest, BadgeRefreshesOnlyWhileShown) {
    OwnerWithTimeLeft(eng::TimeSpan(3, 0, 0));
    PromoOfferView* badge = MakeView(false);
    Advance(0.15);
    EXPECT_EQ(Label(badge), "2h 59m");
    badge->object().SetActive(false);
    EXPECT_FALSE(badge->Refreshing());
    // A marker no refresh would write. The real label is "2h 59m" both before and after, so
    // without it a refresh while hidden would go unseen.
    badge->ExpirationTimeLabel->text = "stale";
    Advance(2);
    EXPECT_EQ(Label(badge), "stale");
    // Showing the badge again has to restart the refreshing that hiding it stopped.
    badge->object().SetActive(true);
    Advance(0.15);
    EXPECT_EQ(Label(badge), "2h 59m");
}

}  // namespace
