#pragma once
// GameNotification: the game's one way to ask the device for a local notification after a delay, and to
// cancel every pending one. It goes through the running engine's platform notifications (kept in the
// store, shown by the desktop or as an in-game toast); without platform services it does nothing.

#include <string>

#include "engine/base/math.h"
#include "platform/notifications/notification.h"

namespace eng {
class Engine;
}

namespace plat {
class NotificationCenter;
}

namespace Tessary::Notifications {

using NotificationIcon = plat::NotificationIcon;

class GameNotification {
public:
    // Asks the device to show one notification `seconds` from now, with the application's icon. False when
    // there is no notification service or the request was refused (a bad delay or empty texts, logged).
    static bool ScheduleNotification(double seconds, std::string title, std::string message,
                                     eng::Color iconColor, NotificationIcon icon = NotificationIcon::Bell);
    // Cancels every pending notification of the application.
    static void ClearNotifications();
    // The desktop needs no registration: both do nothing.
    static void RegisterForNotification() {}
    static void UnregisterFromNotification() {}

    // The notification service of `engine`, or nullptr (no platform services installed).
    static plat::NotificationCenter* Service(const eng::Engine& engine);
};

}  // namespace Tessary::Notifications
