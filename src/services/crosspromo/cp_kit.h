#pragma once
// The cross-promotion module's small model–view–controller kit. One application object (BaseApplication)
// owns a model, a view and a controller; every part is an Element that reaches the application and
// posts named notifications through it. The application hands each notification to every Controller on
// its object and the objects under it. Views elsewhere in a scene (the widget on the map) reach the
// application through BaseApplication::Instance. Main thread.

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Object;
}

namespace CrossPromotion {

class BaseApplication;
class Model;
class View;
class Controller;

// What a notification carries besides its name (the advertised game, say).
using NotificationData = std::vector<std::any>;

// The base of every part of the kit.
class Element : public eng::Component {
public:
    // The application this element belongs to: the nearest one on its object or above, else the run's
    // live one (BaseApplication::Instance); nullptr when there is none.
    BaseApplication* app() const;
    // Posts `event` through the application (nothing happens without one).
    void Notify(const std::string& event, eng::Object* target = nullptr, NotificationData data = {});
    // Writes `text` to the log when the application's `verbose` is at least `level`.
    void Log(std::string_view text, int level = 0) const;
};

class BaseApplication : public Element {
public:
    // Log level of the kit: 0 errors only, 6 every notification.
    int verbose = 0;
    eng::Ref<Model> model;
    eng::Ref<View> view;
    eng::Ref<Controller> controller;

    // The run's live application (the last one awoken that is still alive).
    static eng::Ref<BaseApplication> Instance;

    void Awake() override;
    void OnDestroy() override;

    // Logs `event` at level 6 and calls OnNotification of every active Controller on this object and the
    // objects under it, in hierarchy order.
    void Notify(const std::string& event, eng::Object* target = nullptr, NotificationData data = {});
    // The same after `delay` seconds of game time.
    void NotifyDelayed(float delay, const std::string& event, eng::Object* target = nullptr,
                       NotificationData data = {});
};

class Model : public Element {};
class View : public Element {};

class Controller : public Element {
public:
    // Does nothing unless overridden.
    virtual void OnNotification(const std::string& event, eng::Object* target, const NotificationData& data);
};

// The typed forms, bound to one application type.
template <typename App>
class ModelOf : public Model {
public:
    App* app() const { return dynamic_cast<App*>(Element::app()); }
};
template <typename App>
class ViewOf : public View {
public:
    App* app() const { return dynamic_cast<App*>(Element::app()); }
};
template <typename App>
class ControllerOf : public Controller {
public:
    App* app() const { return dynamic_cast<App*>(Element::app()); }
};

// A view that posts notifications named with its `notification` prefix.
class NotificationView : public View {
public:
    std::string notification;
};

// Posts prefix + "@timer.step" every `duration` seconds (game time when `scale`, real time otherwise)
// and, after `count` steps (0: never), prefix + "@timer.complete", and stops.
class TimerView : public NotificationView {
public:
    bool scale = true;
    bool active = true;
    float duration = 1;
    int count = 0;
    float elapsed = 0;
    int step = 0;

    // From the start again, running.
    void Restart();
    void Play() { active = true; }
    void Stop() { active = false; }
    void Update() override;
};

}  // namespace CrossPromotion
