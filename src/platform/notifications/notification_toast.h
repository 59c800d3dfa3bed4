#pragma once
// The in-game toast: a due notification shown as a card that slides in at the top of the screen for a
// few seconds, one after another, over every scene. It is the notification path when the desktop has no
// notification service.

#include <deque>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "platform/notifications/notification.h"

namespace eng {
class Object;
class Text;
class Image;
}  // namespace eng

namespace plat {

class NotificationToast : public eng::Component {
public:
    // Real seconds a toast stays, sliding in and out included.
    static constexpr float kShowSeconds = 4.0f;
    static constexpr float kSlideSeconds = 0.25f;

    // Queues `n`; it shows once the toasts before it are gone.
    void Enqueue(const Notification& n) { queue_.push_back(n); }
    // The title of the toast on screen, or empty.
    const std::string& ShownTitle() const;
    size_t Queued() const { return queue_.size(); }

    void Awake() override;
    void Update() override;

private:
    void ShowNext();

    std::deque<Notification> queue_;
    eng::Ref<eng::Object> card_;
    eng::Ref<eng::Text> title_;
    eng::Ref<eng::Text> message_;
    eng::Ref<eng::Image> icon_;
    float shownFor_ = -1;  // real seconds the current toast has been up; negative when none is
};

// Makes the toast's canvas (kept across scene loads) and returns its component.
NotificationToast* CreateNotificationToast(eng::Engine& engine);

// The presenter that hands due notifications to a toast; false once the toast is gone.
class ToastPresenter : public NotificationPresenter {
public:
    explicit ToastPresenter(eng::Ref<NotificationToast> toast) : toast_(toast) {}
    bool Show(const Notification& n) override {
        if (!toast_) return false;
        toast_->Enqueue(n);
        return true;
    }

private:
    eng::Ref<NotificationToast> toast_;
};

}  // namespace plat
