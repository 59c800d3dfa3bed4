// The desktop notification path on a private session bus: CTest runs this program under
// dbus-run-session, and the test puts a small recording notification server on that bus.

#include <gtest/gtest.h>
#include <systemd/sd-bus.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/notifications/desktop_notifier.h"
#include "platform/notifications/notification_center.h"

namespace plat {
namespace {

struct Received {
    std::string app, icon, summary, body;
};

// Owns org.freedesktop.Notifications on the session bus and records every Notify call.
class RecordingNotificationServer {
public:
    // The object is registered before the name is requested, so a client that finds the name also
    // finds Notify. A failed step returns early, leaving ready_ false and the thread unstarted.
    RecordingNotificationServer() {
        if (sd_bus_open_user(&bus_) < 0) return;
        if (sd_bus_add_object_vtable(bus_, &slot_, "/org/freedesktop/Notifications",
                                     "org.freedesktop.Notifications", kVtable, this) < 0)
            return;
        if (sd_bus_request_name(bus_, "org.freedesktop.Notifications", 0) < 0) return;
        ready_ = true;
        // From here until the join only this thread uses bus_, because an sd-bus connection must
        // not be used by two threads at once.
        thread_ = std::thread([this] {
            while (!stop_) {
                int r = sd_bus_process(bus_, nullptr);
                // Zero means nothing was pending, so the thread sleeps for up to 50,000
                // microseconds. That limit is also how long the destructor may wait before stop_
                // is noticed.
                if (r == 0) sd_bus_wait(bus_, 50'000);
            }
        });
    }
    // The thread is joined before the slot and the bus are released, since it may still be
    // processing a message. After an early return in the constructor the thread is not joinable
    // and the unref calls accept null.
    ~RecordingNotificationServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        sd_bus_slot_unref(slot_);
        sd_bus_flush_close_unref(bus_);
    }
    bool Ready() const { return ready_; }
    // Returns a copy made under the lock, because the bus thread may append while the test reads.
    std::vector<Received> Calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    static int OnNotify(sd_bus_message* m, void* user, sd_bus_error*) {
        auto* self = static_cast<RecordingNotificationServer*>(user);
        const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
        uint32_t replaces = 0;
        // Reads the first five of the eight arguments declared in kVtable; the actions, hints and
        // timeout stay unread. The pointers belong to the message, so the text is copied into
        // Received before the handler returns.
        if (sd_bus_message_read(m, "susss", &app, &replaces, &icon, &summary, &body) < 0) return -EINVAL;
        {
            std::lock_guard lock(self->mutex_);
            self->calls_.push_back({app, icon, summary, body});
        }
        // The count serves as the notification id, starting at 1. Only this thread changes calls_,
        // so its size can be read here without the lock.
        return sd_bus_reply_method_return(m, "u", static_cast<uint32_t>(self->calls_.size()));
    }
    static constexpr sd_bus_vtable kVtable[] = {
        SD_BUS_VTABLE_START(0),
        SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", &RecordingNotificationServer::OnNotify,
                      SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_VTABLE_END};

    sd_bus* bus_ = nullptr;
    sd_bus_slot* slot_ = nullptr;
    bool ready_ = false;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<Received> calls_;
};

// Depends on no RecordingNotificationServer being alive at this point; Connect must report the
// missing service with null and not with a notifier that fails later.
TEST(DesktopNotifier, NoServiceOnTheBusMeansNoDesktopNotifier) {
    EXPECT_EQ(DesktopNotifier::Connect(), nullptr);
}

TEST(DesktopNotifier, DueNotificationReachesTheDesktopService) {
    // The server has to own the name before Connect is called, or Connect returns null as in the
    // test above.
    RecordingNotificationServer server;
    ASSERT_TRUE(server.Ready()) << "no session bus: run this test under dbus-run-session";
    auto desktop = DesktopNotifier::Connect("Pomelia");
    ASSERT_NE(desktop, nullptr);

    auto store = eng::Store::OpenInMemory();
    eng::DateTime now(2026, 6, 15, 12, 0, 0, 0, eng::DateTimeKind::Utc);
    NotificationCenter center(*store, [&] { return now; });
    // The center gets a raw pointer. desktop is declared earlier, so it is destroyed after center.
    center.SetPresenters({desktop.get()});
    center.Schedule(0, "Pomelia", "Come back and pop some bubbles", eng::Color::White(),
                    NotificationIcon::Message);
    EXPECT_EQ(center.DeliverDue(), 1);
    auto calls = server.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].app, "Pomelia");
    EXPECT_EQ(calls[0].summary, "Pomelia");
    EXPECT_EQ(calls[0].body, "Come back and pop some bubbles");
    EXPECT_EQ(calls[0].icon, DesktopNotifier::IconName(NotificationIcon::Message));
}

}  // namespace
}  // namespace plat
