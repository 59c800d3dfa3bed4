/*
 * Passes notifications to the desktop's notification service over the session bus. `Connect` opens
 * the bus and yields an object only if the service's name has an owner; that object keeps the
 * connection for its `Show` calls and closes it on destruction. Without sd-bus support `Connect`
 * gives nullptr, so callers need another presenter.
 */
#include "platform/notifications/desktop_notifier.h"

#include "engine/base/log.h"

#ifdef POMELIA_HAVE_SDBUS
#include <systemd/sd-bus.h>
#endif

namespace plat {
namespace {
// Serves as both the bus name and the interface name in the `Notify` call.
constexpr char kService[] = "org.freedesktop.Notifications";
constexpr char kPath[] = "/org/freedesktop/Notifications";
// A notification service that does not answer within this time is taken as absent.
constexpr uint64_t kCallTimeoutMicros = 2'000'000;
}  // namespace

const char* DesktopNotifier::IconName(NotificationIcon icon) {
    switch (icon) {
        case NotificationIcon::Bell:
            return "appointment-soon";
        case NotificationIcon::Clock:
            return "alarm-symbolic";
        case NotificationIcon::Event:
            return "x-office-calendar";
        case NotificationIcon::Heart:
            return "emblem-favorite";
        case NotificationIcon::Message:
            return "mail-message-new";
        case NotificationIcon::Star:
            return "starred";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "dialog-information";
}

#ifdef POMELIA_HAVE_SDBUS

std::unique_ptr<DesktopNotifier> DesktopNotifier::Connect(std::string appName) {
    sd_bus* bus = nullptr;
    if (sd_bus_open_user(&bus) < 0 || !bus) return nullptr;
    // The calls block, so this bounds how long each one can stall the main thread: two seconds.
    sd_bus_set_method_call_timeout(bus, kCallTimeoutMicros);
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    int hasOwner = 0;
    int r = sd_bus_call_method(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                               "NameHasOwner", &error, &reply, "s", kService);
    if (r >= 0) sd_bus_message_read(reply, "b", &hasOwner);
    sd_bus_message_unref(reply);
    sd_bus_error_free(&error);
    // `hasOwner` stays 0 when the call fails, so this one test covers an error and an absent
    // service.
    if (!hasOwner) {
        sd_bus_flush_close_unref(bus);
        return nullptr;
    }
    return std::unique_ptr<DesktopNotifier>(new DesktopNotifier(bus, std::move(appName)));
}

DesktopNotifier::~DesktopNotifier() {
    sd_bus_flush_close_unref(bus_);
}

bool DesktopNotifier::Show(const Notification& n) {
    // In the arguments below, the 0 is the length of the empty actions array and the 1 is the
    // number of hints: a single `urgency` entry, a variant holding the byte 1 for normal.
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    // app_name, replaces_id, app_icon, summary, body, actions (none), hints, expire_timeout (default).
    int r = sd_bus_call_method(bus_, kService, kPath, kService, "Notify", &error, &reply, "susssasa{sv}i",
                               appName_.c_str(), 0u, IconName(n.icon), n.title.c_str(), n.message.c_str(), 0,
                               1, "urgency", "y", static_cast<unsigned char>(1), -1);
    bool ok = r >= 0;
    if (!ok) eng::Log::Error("Notifications: the desktop's notification service refused a notification");
    sd_bus_message_unref(reply);
    sd_bus_error_free(&error);
    return ok;
}

#else

std::unique_ptr<DesktopNotifier> DesktopNotifier::Connect(std::string) {
    return nullptr;
}
DesktopNotifier::~DesktopNotifier() = default;
bool DesktopNotifier::Show(const Notification&) {
    return false;
}

#endif

}  // namespace plat
