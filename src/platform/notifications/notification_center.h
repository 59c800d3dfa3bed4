#pragma once
// Local notifications: scheduled after a delay, kept in the key-value store (so they survive a restart)
// and shown when due while the game runs, through the desktop's notification service when the session
// bus has one, otherwise as an in-game toast. Main thread.

#include <functional>
#include <string>
#include <vector>

#include "engine/store/store.h"
#include "platform/notifications/notification.h"

namespace plat {

// The store key holding the pending notifications (a JSON array).
inline constexpr char kNotificationsKey[] = "Platform.Notifications";

class NotificationCenter {
public:
    // `store` and the presenters must outlive the center; `utcNow` gives the current UTC time. Reads the
    // pending notifications at once; a stored value that does not parse is logged, kept under
    // kNotificationsKey + ".corrupt" and replaced by an empty list.
    NotificationCenter(eng::Store& store, std::function<eng::DateTime()> utcNow);

    // The presenters tried in order for each due notification (the desktop's first, then the toast).
    void SetPresenters(std::vector<NotificationPresenter*> presenters) {
        presenters_ = std::move(presenters);
    }

    // Schedules a notification `seconds` from now. A delay that is not finite or not within 0 to
    // kMaxNotificationDelaySeconds, or an empty title and message, is refused with a log line.
    bool Schedule(double seconds, std::string title, std::string message, eng::Color iconColor,
                  NotificationIcon icon = NotificationIcon::Bell);
    // Cancels every pending notification.
    void CancelAll();
    // Shows, in due order, every notification whose time has come and removes it from the store. A
    // notification no presenter could show is dropped with a log line (it is not retried without bound).
    // Returns how many were shown.
    int DeliverDue();

    const std::vector<Notification>& Pending() const { return pending_; }

private:
    void Load();
    void Store();

    eng::Store& store_;
    std::function<eng::DateTime()> utcNow_;
    std::vector<NotificationPresenter*> presenters_;
    std::vector<Notification> pending_;
};

}  // namespace plat
