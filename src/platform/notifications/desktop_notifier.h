#pragma once
// Notifications through the desktop's notification service (org.freedesktop.Notifications on the
// session bus), reached with sd-bus. Main thread.

#include <memory>
#include <string>

#include "platform/notifications/notification.h"

struct sd_bus;

namespace plat {

class DesktopNotifier : public NotificationPresenter {
public:
    // Connects to the session bus of this login (DBUS_SESSION_BUS_ADDRESS); nullptr when there is no bus
    // or no notification service on it, or when the build has no sd-bus.
    static std::unique_ptr<DesktopNotifier> Connect(std::string appName = "Pomelia");
    ~DesktopNotifier() override;

    // Sends the notification to the service; false (with a log line) when the call fails.
    bool Show(const Notification& n) override;

    // The freedesktop icon name used for an icon kind.
    static const char* IconName(NotificationIcon icon);

private:
    DesktopNotifier(sd_bus* bus, std::string appName) : bus_(bus), appName_(std::move(appName)) {}
    sd_bus* bus_;
    std::string appName_;
};

}  // namespace plat
