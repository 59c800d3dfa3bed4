#pragma once
// A local notification: what is shown, and when.

#include <cstdint>
#include <string>

#include "engine/base/math.h"
#include "engine/datetime/datetime.h"

namespace plat {

// The small icon shown with a notification.
enum class NotificationIcon { Bell = 0, Clock = 1, Event = 2, Heart = 3, Message = 4, Star = 5 };

// The longest title and message kept, in bytes; longer texts are cut.
inline constexpr size_t kMaxNotificationText = 512;
// The longest delay a notification may be scheduled with: a year.
inline constexpr double kMaxNotificationDelaySeconds = 366.0 * 24 * 3600;

struct Notification {
    eng::DateTime dueUtc;  // when it is to be shown
    std::string title;
    std::string message;
    eng::Color iconColor = eng::Color::White();
    NotificationIcon icon = NotificationIcon::Bell;
};

// Shows a notification that has come due: the desktop's notification service or an in-game toast.
class NotificationPresenter {
public:
    virtual ~NotificationPresenter() = default;
    // Shows `n` now; false when it could not be shown (the caller may try another presenter).
    virtual bool Show(const Notification& n) = 0;
};

}  // namespace plat
