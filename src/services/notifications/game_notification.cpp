/*
 * Passes each request on to the platform's notification centre, which is looked up anew on every
 * call through the running engine and its platform services. Because no pointer is kept between
 * calls, a missing engine or missing services simply turns a schedule request into false and a
 * cancel into nothing.
 */
#include "services/notifications/game_notification.h"

#include "engine/core/engine.h"
#include "platform/notifications/notification_center.h"
#include "platform/platform_services.h"

namespace Tessary::Notifications {

namespace {
plat::NotificationCenter* CurrentService() {
    const eng::Engine* engine = eng::Engine::Current();
    // Null stands for both a missing engine and an engine without services, so callers need a
    // single check.
    return engine ? GameNotification::Service(*engine) : nullptr;
}
}  // namespace

plat::NotificationCenter* GameNotification::Service(const eng::Engine& engine) {
    plat::PlatformServices* services = plat::PlatformServices::Of(engine);
    return services ? &services->Notifications() : nullptr;
}

bool GameNotification::ScheduleNotification(double seconds, std::string title, std::string message,
                                            eng::Color iconColor, NotificationIcon icon) {
    plat::NotificationCenter* center = CurrentService();
    if (!center) return false;
    return center->Schedule(seconds, std::move(title), std::move(message), iconColor, icon);
}

void GameNotification::ClearNotifications() {
    if (plat::NotificationCenter* center = CurrentService()) center->CancelAll();
}

}  // namespace Tessary::Notifications
