// Notifications scheduled in the store, delivered when due, cancelled, and shown as a toast.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/log.h"
#include "platform/notifications/desktop_notifier.h"
#include "platform/notifications/notification_center.h"
#include "platform/notifications/notification_toast.h"
#include "support/engine_fixture.h"

namespace plat {
namespace {

// Follows notifications from scheduling to display, with a clock that the tests move by hand. The
// centre asks for the time through a callback, so a notification falls due when a test changes the
// time, and it is shown on the next DeliverDue. Pending entries live in the store; Reopen closes
// and reopens its database to act as a restart, after which a new centre is built to read them
// back. Presenters are tried in the order given, and this one records the titles it accepts or
// refuses them on request. The last tests cover the desktop notifier without a session bus and the
// engine's own toast.
struct Recorder : NotificationPresenter {
    bool accept = true;
    std::vector<std::string> titles;
    bool Show(const Notification& n) override {
        if (accept) titles.push_back(n.title);
        return accept;
    }
};

class NotificationCenterTest : public ::testing::Test {
protected:
    // The lambda reads now_ at the time of the call, so moving now_ affects centres that already
    // exist. It captures the fixture, and the presenter is the fixture's too, so a centre must not
    // outlive the test.
    std::unique_ptr<NotificationCenter> Center() {
        auto c = std::make_unique<NotificationCenter>(*store_, [this] { return now_; });
        c->SetPresenters({&recorder_});
        return c;
    }
    void Reopen() {
        // Closes the old store first; assigning alone would open the second one while the first
        // still held the file.
        store_.reset();
        store_ = eng::Store::Open(dir_.Path() + "/store.db");
    }
    // Declared before store_, so the folder exists when the database is opened and is removed
    // after it is closed.
    eng::test::TempDir dir_;
    std::unique_ptr<eng::Store> store_ = eng::Store::Open(dir_.Path() + "/store.db");
    eng::DateTime now_{2026, 6, 15, 12, 0, 0, 0, eng::DateTimeKind::Utc};
    Recorder recorder_;
    eng::LogCapture log_;
};

TEST_F(NotificationCenterTest, ShowsEachWhenDueInDueOrder) {
    auto c = Center();
    // Scheduled in the reverse of due order, so the order seen later cannot be plain insertion
    // order.
    ASSERT_TRUE(c->Schedule(60, "Later", "b", eng::Color::White(), NotificationIcon::Message));
    ASSERT_TRUE(c->Schedule(10, "Sooner", "a", eng::Color::White(), NotificationIcon::Event));
    EXPECT_EQ(c->DeliverDue(), 0);
    // 9 s leaves the earlier entry one second short. The next step brings the total to 70 s, past
    // both 10 and 60.
    now_ = now_.AddTicks(9 * eng::TimeSpan::TicksPerSecond);
    EXPECT_EQ(c->DeliverDue(), 0);
    now_ = now_.AddTicks(61 * eng::TimeSpan::TicksPerSecond);
    EXPECT_EQ(c->DeliverDue(), 2);
    EXPECT_EQ(recorder_.titles, (std::vector<std::string>{"Sooner", "Later"}));
    EXPECT_TRUE(c->Pending().empty());
    EXPECT_EQ(c->DeliverDue(), 0) << "a shown notification is not shown again";
}

TEST_F(NotificationCenterTest, ScheduleSurvivesARestart) {
    // This centre is destroyed at the end of the statement, so what the next one finds can have
    // come only from the store.
    Center()->Schedule(3600, "Treasure", "Treasure is ready ! Open chest !", eng::Color::White(),
                       NotificationIcon::Event);
    Reopen();
    auto c = Center();
    ASSERT_EQ(c->Pending().size(), 1u);
    EXPECT_EQ(c->Pending()[0].message, "Treasure is ready ! Open chest !");
    EXPECT_EQ(c->Pending()[0].icon, NotificationIcon::Event);
    now_ = now_.AddTicks(3601 * eng::TimeSpan::TicksPerSecond);
    EXPECT_EQ(c->DeliverDue(), 1);
    Reopen();
    EXPECT_TRUE(Center()->Pending().empty()) << "a delivered notification is gone from the store too";
}

TEST_F(NotificationCenterTest, CancelAllEmptiesTheStore) {
    auto c = Center();
    c->Schedule(10, "a", "", eng::Color::White());
    c->Schedule(20, "b", "", eng::Color::White());
    c->CancelAll();
    Reopen();
    auto again = Center();
    EXPECT_TRUE(again->Pending().empty());
    now_ = now_.AddTicks(100 * eng::TimeSpan::TicksPerSecond);
    EXPECT_EQ(again->DeliverDue(), 0);
}

TEST_F(NotificationCenterTest, RefusesDelaysOutOfRangeAndEmptyTexts) {
    auto c = Center();
    // 1e12 seconds is finite and positive but about 31,700 years, so a check for sign and NaN
    // alone would let it through.
    for (double bad : {-1.0, std::nan(""), std::numeric_limits<double>::infinity(), 1e12})
        EXPECT_FALSE(c->Schedule(bad, "t", "m", eng::Color::White())) << bad;
    // The delay is fine here; the refusal is for having neither title nor message. A title with an
    // empty message is accepted in other tests.
    EXPECT_FALSE(c->Schedule(5, "", "", eng::Color::White()));
    EXPECT_TRUE(c->Pending().empty());
    EXPECT_TRUE(log_.Contains("out of range"));
}

TEST_F(NotificationCenterTest, DamagedStoredScheduleIsKeptAsideAndReplaced) {
    for (const char* bad : {"not json", "[{\"due\":\"x\"}]", "{\"a\":1}",
                            "[{\"due\":\"5248999999999999999\",\"title\":\"t\",\"message\":\"m\",\"icon\":9,"
                            "\"color\":[1,1,1,1]}]"}) {
        store_->SetString(kNotificationsKey, bad);
        store_->Save();
        // A new capture for each round, so a message logged for an earlier text cannot satisfy
        // this one.
        eng::LogCapture log;
        auto c = Center();
        EXPECT_TRUE(c->Pending().empty()) << bad;
        EXPECT_TRUE(log.Contains("the stored schedule is damaged")) << bad;
        // The damaged text is moved aside unchanged, and each round replaces the copy left by the
        // one before.
        EXPECT_EQ(store_->GetString(std::string(kNotificationsKey) + ".corrupt"), bad);
        EXPECT_TRUE(c->Schedule(1, "fresh", "", eng::Color::White()));
    }
}

TEST_F(NotificationCenterTest, FallsBackToTheNextPresenterAndDropsWhatNoneCanShow) {
    Recorder refusing;
    refusing.accept = false;
    auto c = Center();
    c->SetPresenters({&refusing, &recorder_});
    c->Schedule(0, "one", "", eng::Color::White());
    EXPECT_EQ(c->DeliverDue(), 1);
    EXPECT_EQ(recorder_.titles, std::vector<std::string>{"one"});
    c->SetPresenters({&refusing});
    c->Schedule(0, "two", "", eng::Color::White());
    // The result counts notifications shown, not those due: this one was due and has left the
    // queue, yet it adds nothing.
    EXPECT_EQ(c->DeliverDue(), 0);
    EXPECT_TRUE(log_.Contains("\"two\" could not be shown"));
    EXPECT_TRUE(c->Pending().empty());
}

TEST(NotificationDesktop, NoSessionBusMeansNoDesktopNotifier) {
    const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied because setenv may invalidate the pointer that getenv returned. Afterwards old serves
    // just to tell an unset variable from an empty one.
    std::string saved = old ? old : "";
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    EXPECT_EQ(DesktopNotifier::Connect(), nullptr);
    if (old)
        setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

TEST(NotificationToastTest, DueNotificationShowsAsAToastAndGoesAway) {
    eng::test::EngineHarness h;
    NotificationToast* toast = CreateNotificationToast(h.engine());
    eng::DateTime now(2026, 6, 15, 12, 0, 0, 0, eng::DateTimeKind::Utc);
    // This clock stands still: both entries are due at once with a delay of 0, while the toasts'
    // display time runs on the engine's clock through Advance.
    NotificationCenter center(h.engine().store(), [&] { return now; });
    ToastPresenter presenter(toast);
    center.SetPresenters({&presenter});
    center.Schedule(0, "Pomelia", "Come back and pop some bubbles", eng::Color::White(),
                    NotificationIcon::Message);
    center.Schedule(0, "Treasure", "Treasure is ready ! Open chest !", eng::Color::White(),
                    NotificationIcon::Event);
    EXPECT_EQ(center.DeliverDue(), 2);
    h.Frames(2);
    EXPECT_EQ(toast->ShownTitle(), "Pomelia");
    // The extra 0.1 s carries the clock past the end of the first toast's time, so the second has
    // taken its place.
    h.Advance(NotificationToast::kShowSeconds + 0.1);
    EXPECT_EQ(toast->ShownTitle(), "Treasure") << "the second toast follows the first";
    h.Advance(NotificationToast::kShowSeconds + 0.1);
    EXPECT_EQ(toast->ShownTitle(), "");
}

}  // namespace
}  // namespace plat
