/*
 * Turns the application's pause and resume into reminders: a pause works out the local due times,
 * converts each to a delay in seconds and schedules it, and a resume cancels what is pending.
 * ScheduleBuild cancels nothing itself, so it is the cancel on resume that keeps the reminders of
 * successive pauses from piling up.
 */
#include "services/notifications/notification_main.h"

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "services/notifications/game_notification.h"

namespace Tessary::Notifications {

namespace {
constexpr char kObjectName[] = "NotificationMain";

// Seconds from the UTC moment `nowUtc` to the local wall time `dueLocal`. Measured between UTC instants so
// that a reminder still falls at 14:20 on the clock when a change to or from summer time lies between.
double SecondsUntil(eng::DateTime dueLocal, eng::DateTime nowUtc) {
    // If the clocks go forward in between, 14:20 today to 14:20 tomorrow comes out as 23 hours,
    // 82800 s, not 86400.
    return (dueLocal.SpecifyKind(eng::DateTimeKind::Local).ToUniversalTime() - nowUtc).TotalSeconds();
}

void ScheduleReminder(double seconds) {
    GameNotification::ScheduleNotification(seconds, kReminderTitle, kReminderMessage, eng::Color::White(),
                                           NotificationIcon::Message);
}
}  // namespace

std::array<eng::DateTime, kReminderCount> DailyReminderTimes(eng::DateTime nowLocal) {
    std::array<eng::DateTime, kReminderCount> times{};
    eng::DateTime t = nowLocal.Date().AddHours(kReminderHour).AddMinutes(kReminderMinute);
    for (auto& time : times) {
        // The day is added before the time is stored, so a pause at 09:00 on the 1st gives the 2nd
        // to the 5th.
        t = t.AddDays(1);
        time = t;
    }
    return times;
}

void NotificationMain::ScheduleBuild() {
    const eng::Clock& clock = engine().clock();
    eng::DateTime nowUtc = clock.UtcNow();
    for (eng::DateTime due : DailyReminderTimes(clock.Now())) ScheduleReminder(SecondsUntil(due, nowUtc));
}

void NotificationMain::ScheduleDebug() {
    eng::DateTime now = engine().clock().Now();
    for (int k = 1; k <= kReminderCount; ++k) {
        eng::DateTime due = now.AddMinutes(k);
        eng::Log::Info("scheduled at: {}", due.ToGeneralText());
        // Both times come from the one clock reading, so the delays are 60, 120, 180 and 240 s.
        ScheduleReminder((due - now).TotalSeconds());
    }
}

void NotificationMain::ClearNotifications() {
    GameNotification::ClearNotifications();
}

void NotificationMain::Awake() {
    engine().KeepAcrossLoads(&object());
}

void NotificationMain::OnApplicationPause(bool paused) {
    if (paused)
        ScheduleBuild();
    else
        ClearNotifications();
}

NotificationMain* EnsureNotificationMain(eng::Engine& engine) {
    // An object of this name without the component does not count; a new one is then created.
    if (eng::Object* o = engine.Find(kObjectName))
        if (auto* existing = o->Get<NotificationMain>()) return existing;
    return engine.CreateObject(kObjectName)->Add<NotificationMain>();
}

}  // namespace Tessary::Notifications
