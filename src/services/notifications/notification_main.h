#pragma once
// NotificationMain: kept across scene loads from its start. When the game goes to the background it
// schedules four reminders, one at 14:20 local time on each of the next four days; when it comes back it
// cancels every pending notification (the reminders and any other, such as the treasure chest's).

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/datetime/datetime.h"

namespace Tessary::Notifications {

// The reminder's texts.
inline constexpr char kReminderTitle[] = "Pomelia";
inline constexpr char kReminderMessage[] = "Come back and pop some bubbles";
// The local time of day the daily reminders fall at.
inline constexpr int kReminderHour = 14;
inline constexpr int kReminderMinute = 20;
inline constexpr int kReminderCount = 4;

// The local times of the four daily reminders for a pause at local time `nowLocal`: 14:20 on each of
// the four days after today, whatever the time of the pause.
std::array<eng::DateTime, kReminderCount> DailyReminderTimes(eng::DateTime nowLocal);

class NotificationMain : public eng::Component {
public:
    // Schedules the four daily reminders (nothing is cancelled first).
    void ScheduleBuild();
    // Schedules four test reminders one minute apart.
    void ScheduleDebug();
    void ScheduleNotifications() { ScheduleBuild(); }
    // Cancels every pending notification.
    void ClearNotifications();

    void Awake() override;
    void OnApplicationPause(bool paused) override;
};

// Creates the kept object "NotificationMain" once per engine and returns its component.
NotificationMain* EnsureNotificationMain(eng::Engine& engine);

}  // namespace Tessary::Notifications
