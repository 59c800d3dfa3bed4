/*
 * Replaces whatever is pending with two short test notifications on each pause, going through
 * GameNotification as the real reminders do.
 */
#include "services/notifications/notification_test_component.h"

#include "services/notifications/game_notification.h"

namespace Tessary::Notifications {

void NotificationTest::OnApplicationPause(bool paused) {
    if (!paused) return;
    // Cancelling first keeps the pairs of earlier pauses from piling up.
    GameNotification::ClearNotifications();
    GameNotification::ScheduleNotification(5, "tit5", "msg5", eng::Color::White(), NotificationIcon::Event);
    GameNotification::ScheduleNotification(10, "tit10", "msg10", eng::Color::White(),
                                           NotificationIcon::Event);
}

}  // namespace Tessary::Notifications
