#pragma once
// NotificationTest: a component for trying the device's notifications by hand. When the game goes to the
// background it cancels every pending notification and schedules two test notifications, "tit5" after
// 5 s and "tit10" after 10 s; coming back does nothing.

#include "engine/core/component.h"

namespace Tessary::Notifications {

class NotificationTest : public eng::Component {
public:
    void OnApplicationPause(bool paused) override;
};

}  // namespace Tessary::Notifications
