#include "services/crosspromo/cp_kit.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace CrossPromotion {

eng::Ref<BaseApplication> BaseApplication::Instance;

BaseApplication* Element::app() const {
    for (const eng::Object* o = &object(); o; o = o->Parent())
        if (auto* a = o->Get<BaseApplication>()) return a;
    return BaseApplication::Instance.Get();
}

void Element::Notify(const std::string& event, eng::Object* target, NotificationData data) {
    if (BaseApplication* a = app()) a->Notify(event, target, std::move(data));
}

void Element::Log(std::string_view text, int level) const {
    const BaseApplication* a = app();
    if (level > 0 && (!a || a->verbose < level)) return;
    if (level == 0)
        eng::Log::Error("{}", text);
    else
        eng::Log::Debug("{}", text);
}

void BaseApplication::Awake() {
    Instance = this;
}

void BaseApplication::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void BaseApplication::Notify(const std::string& event, eng::Object* target, NotificationData data) {
    Log("CrossPromotion: notification " + event, 6);
    std::vector<Controller*> found;
    object().GetAllInChildren(found);
    // A handler may destroy parts of the hierarchy: every controller is held weakly until its turn.
    std::vector<eng::Ref<Controller>> controllers(found.begin(), found.end());
    eng::Ref<eng::Object> keepTarget(target);
    for (const eng::Ref<Controller>& c : controllers)
        if (Controller* live = c.Get()) live->OnNotification(event, keepTarget.Get(), data);
}

void BaseApplication::NotifyDelayed(float delay, const std::string& event, eng::Object* target,
                                    NotificationData data) {
    eng::Ref<eng::Object> keepTarget(target);
    Invoke([this, event, keepTarget, data = std::move(data)] { Notify(event, keepTarget.Get(), data); },
           delay);
}

void Controller::OnNotification(const std::string&, eng::Object*, const NotificationData&) {}

void TimerView::Restart() {
    elapsed = 0;
    step = 0;
    active = true;
}

void TimerView::Update() {
    if (!active || !std::isfinite(duration) || duration <= 0) return;
    const eng::Clock& clock = engine().clock();
    elapsed += scale ? clock.DeltaTime() : clock.UnscaledDeltaTime();
    while (active && elapsed >= duration) {
        elapsed -= duration;
        ++step;
        Notify(notification + "@timer.step", &object());
        if (count > 0 && step >= count) {
            active = false;
            Notify(notification + "@timer.complete", &object());
        }
    }
}

}  // namespace CrossPromotion
