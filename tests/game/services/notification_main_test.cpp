// The reminders scheduled when the game goes to the background, cancelled when it returns, kept across a
// restart, and listed by the session dump.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "platform/notifications/notification_center.h"
#include "platform/platform_services.h"
#include "scenes/session_dump.h"
#include "services/notifications/game_notification.h"
#include "services/notifications/notification_main.h"
#include "support/engine_fixture.h"

namespace Tessary::Notifications {
namespace {

using eng::DateTime;
using eng::DateTimeKind;

// Checks the reminders that NotificationMain schedules when the engine is paused and cancels when
// it resumes. Game starts the harness clock at a chosen local time, installs the platform
// services, obtains the component and runs a frame. Pause(true) plays the part of leaving and
// Pause(false) of returning, and the tests then read the pending list held by the platform
// services. Due times are kept in UTC, so DueLocal turns them into local text before they are
// compared.
DateTime Local(int y, int mo, int d, int h, int mi) {
    return DateTime(y, mo, d, h, mi, 0, 0, DateTimeKind::Local);
}

plat::PlatformServicesOptions Headless() {
    plat::PlatformServicesOptions o;
    o.desktopNotifications = false;
    return o;
}

// A game engine with the platform notifications and the kept NotificationMain, its wall clock at `start`.
struct Game {
    explicit Game(DateTime start) : h(eng::test::EngineOptions{.start = start}) { Install(); }
    void Install() {
        plat::InstallPlatformServices(h.engine(), plat::PlatformConfig{}, Headless());
        main = EnsureNotificationMain(h.engine());
        h.Frames(1);
    }
    // The services and the component are set up again after the harness restarts, and main is
    // assigned anew, so a pointer taken before this call must not be used after it.
    void Restart() {
        h.Restart();
        Install();
    }
    // This is a reference to the service's own list, not a snapshot. Copy it, as DueLocal does
    // with the times, if it must outlast a later Pause or Restart.
    const std::vector<plat::Notification>& Pending() {
        return plat::PlatformServices::Of(h.engine())->Notifications().Pending();
    }
    eng::test::EngineHarness h;
    NotificationMain* main = nullptr;
};

// The pending notifications' due times as local wall-clock texts.
std::vector<std::string> DueLocal(const std::vector<plat::Notification>& pending) {
    std::vector<std::string> out;
    // The conversion uses the time zone in force when this runs, so a test that changes TZ must
    // call it before putting the old zone back.
    for (const auto& n : pending) out.push_back(n.dueUtc.ToLocalTime().ToGeneralText());
    return out;
}

// The first entry is the 16th whatever the hour of leaving on the 15th, even when 14:20 on the
// 15th is still to come.
const std::vector<std::string> kAfterJune15 = {"06/16/2026 14:20:00", "06/17/2026 14:20:00",
                                               "06/18/2026 14:20:00", "06/19/2026 14:20:00"};

struct LeaveCase {
    const char* name;
    DateTime leaveAt;
    std::vector<std::string> due;
};
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class LeavingSchedulesFourReminders : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeavingSchedulesFourReminders, AtTwentyPastTwoOnEachOfTheNextFourDays) {
    Game g(GetParam().leaveAt);
    // No frame is run after this, so the reminders have to be in the list by the time Pause
    // returns.
    g.h.engine().Pause(true);
    const auto& pending = g.Pending();
    EXPECT_EQ(DueLocal(pending), GetParam().due);
    for (const auto& n : pending) {
        EXPECT_EQ(n.title, "Pomelia");
        EXPECT_EQ(n.message, "Come back and pop some bubbles");
        EXPECT_EQ(n.icon, plat::NotificationIcon::Message);
        EXPECT_EQ(n.iconColor, eng::Color::White());
    }
}

// 09:00 lies before the reminder time and 14:21 one minute after it, yet both start on the next
// day. Leaving at 23:00 makes the first reminder due 15 h 20 min later. From 30 December the four
// days run over into January, so the month and year have to carry.
INSTANTIATE_TEST_SUITE_P(Notifications, LeavingSchedulesFourReminders,
                         ::testing::Values(LeaveCase{"At0900", Local(2026, 6, 15, 9, 0), kAfterJune15},
                                           LeaveCase{"At2300", Local(2026, 6, 15, 23, 0), kAfterJune15},
                                           LeaveCase{"JustAfterTheReminderTime", Local(2026, 6, 15, 14, 21),
                                                     kAfterJune15},
                                           LeaveCase{"AcrossTheYearEnd",
                                                     Local(2026, 12, 30, 18, 0),
                                                     {"12/31/2026 14:20:00", "01/01/2027 14:20:00",
                                                      "01/02/2027 14:20:00", "01/03/2027 14:20:00"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NotificationMain, ComingBackCancelsEveryPendingNotificationTheTreasureChestsToo) {
    Game g(Local(2026, 6, 15, 9, 0));
    // Scheduled directly and not by NotificationMain: 21600 s is six hours, so it is due at 15:00
    // and still pending at the pause. One chest and four reminders make the five, and coming back
    // clears both kinds.
    ASSERT_TRUE(GameNotification::ScheduleNotification(21600, "Treasure", "Treasure is ready ! Open chest !",
                                                       eng::Color::White(), NotificationIcon::Event));
    g.h.engine().Pause(true);
    EXPECT_EQ(g.Pending().size(), 5u);
    g.h.engine().Pause(false);
    EXPECT_TRUE(g.Pending().empty());
}

TEST(NotificationMain, LeavingReturningAndLeavingAgainLeavesExactlyFour) {
    Game g(Local(2026, 6, 15, 9, 0));
    g.h.engine().Pause(true);
    g.h.Frames(2);
    // Without the cancelling done here, the second pause would add to the first four and leave
    // eight.
    g.h.engine().Pause(false);
    g.h.engine().Pause(true);
    EXPECT_EQ(DueLocal(g.Pending()), kAfterJune15);
}

TEST(NotificationMain, APendingReminderSurvivesARestartAndIsShownWhenDue) {
    Game g(Local(2026, 6, 15, 9, 0));
    g.h.engine().Pause(true);
    g.Restart();
    EXPECT_EQ(DueLocal(g.Pending()), kAfterJune15) << "kept in the store";
    // The clock jumps to one minute past the first due time, and Advance then lets the engine run
    // so that the reminder leaves the list. The other three, from the 17th to the 19th, are still
    // ahead, hence begin() + 1.
    g.h.engine().clock().SetNow(Local(2026, 6, 16, 14, 21));
    g.h.Advance(2);
    EXPECT_EQ(DueLocal(g.Pending()), std::vector<std::string>(kAfterJune15.begin() + 1, kAfterJune15.end()))
        << "the first one came due and was shown";
}

TEST(NotificationMain, IsKeptAcrossSceneLoadsAndMadeOnce) {
    Game g(Local(2026, 6, 15, 9, 0));
    // The scene builds nothing, so a component found after the load must be the one made before
    // it.
    g.h.engine().RegisterScene("next", [](eng::Engine&, eng::Scene&) {});
    ASSERT_TRUE(g.h.engine().LoadScene("next"));
    g.h.Frames(2);
    // Asking again has to return the existing component; a second one would also react to the
    // pause and make eight reminders.
    EXPECT_EQ(EnsureNotificationMain(g.h.engine()), g.main);
    g.h.engine().Pause(true);
    EXPECT_EQ(g.Pending().size(), 4u) << "one component, so one set of reminders";
}

TEST(NotificationMain, ScheduleDebugPutsFourRemindersAMinuteApart) {
    Game g(Local(2026, 6, 15, 9, 0));
    // Called without a pause: the times count from the current clock, 09:00, in steps of one
    // minute, and not from 14:20.
    g.main->ScheduleDebug();
    EXPECT_EQ(DueLocal(g.Pending()),
              (std::vector<std::string>{"06/15/2026 09:01:00", "06/15/2026 09:02:00", "06/15/2026 09:03:00",
                                        "06/15/2026 09:04:00"}));
    EXPECT_TRUE(g.h.log().Contains("scheduled at: 06/15/2026 09:01:00", eng::LogLevel::Info));
}

TEST(GameNotification, WithoutPlatformServicesNothingIsScheduled) {
    // A bare harness, without the InstallPlatformServices call that Game makes, so scheduling has
    // nowhere to go and returns false.
    eng::test::EngineHarness h;
    EXPECT_FALSE(GameNotification::ScheduleNotification(60, "Treasure", "x", eng::Color::White()));
    GameNotification::ClearNotifications();  // nothing to cancel, nothing breaks
}

// A pause the day before the clocks go forward: the reminders still fall at 14:20 on the wall clock.
TEST(NotificationMain, RemindersKeepTheirWallClockTimeAcrossASummerTimeChange) {
    const char* old = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer from getenv. An empty optional
    // records that TZ was not set at all, which differs from being set to an empty text.
    std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("TZ", "Europe/Berlin", 1);
    // Makes the C library read TZ again; the same call is needed after the old value is put back.
    tzset();
    {
        // The night is an hour short, so 14:20 on the 29th is 12:20 UTC, where a day earlier it
        // was 13:20 UTC. Adding 24 hours to 14:20 on the 28th would show 15:20. The block ends the
        // Game before the zone is restored. Use EXPECT in here, since a failing ASSERT would
        // return and leave the changed zone to later tests.
        Game g(Local(2026, 3, 28, 20, 0));  // summer time begins on 29 March 2026 at 02:00
        g.h.engine().Pause(true);
        EXPECT_EQ(DueLocal(g.Pending()),
                  (std::vector<std::string>{"03/29/2026 14:20:00", "03/30/2026 14:20:00",
                                            "03/31/2026 14:20:00", "04/01/2026 14:20:00"}));
    }
    if (saved)
        setenv("TZ", saved->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(SessionDump, ListsThePendingNotificationsWithTheirDueTimes) {
    Game g(Local(2026, 6, 15, 9, 0));
    g.h.engine().Pause(true);
    nlohmann::json pending = pomelia::DumpSession(g.h.engine(), 0)["notifications"]["pending"];
    // Asserted, because the lines below index the first element.
    ASSERT_EQ(pending.size(), 4u);
    EXPECT_EQ(pending[0]["title"], "Pomelia");
    // The dump writes the time in round-trip form. It is parsed and turned into local time before
    // comparing, so the result does not depend on the machine's zone.
    auto due = DateTime::ParseRoundTrip(pending[0]["due"].get<std::string>());
    ASSERT_TRUE(due);
    EXPECT_EQ(due->ToLocalTime().ToGeneralText(), "06/16/2026 14:20:00");
}

}  // namespace
}  // namespace Tessary::Notifications
