#pragma once
// Components: behaviour attached to a scene object. The engine calls the hooks below; override the ones
// a component needs. The hooks a component does not override cost nothing per frame.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace eng {

class Object;
class Engine;
class Collider;
class Drawable;

// What a contact hook is told about the other side of a contact.
struct Contact {
    Ref<Object> other;               // the other object
    Ref<Collider> otherCollider;     // the other object's collider
    Ref<Collider> collider;          // this object's collider that touched
    float normalX = 0, normalY = 0;  // contact normal pointing from the other object to this one (collisions)
};

// What a component is to the widget layout, which asks it of every component of every widget each frame.
enum class UiRole : uint8_t { None, Button, ScrollView, CanvasGroup, Graphic, Canvas, RectTransform };

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;

    // ---- lifecycle hooks (called by the engine; never call them yourself) ----
    // Right after the component is added (or, inside a scene build or template, once the whole build is
    // done; on an inactive object, when it first becomes active).
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Before the first Update, in the frame after the component was enabled.
    virtual void Start() {}
    virtual void Update() {}
    // Once per fixed 0.02 s physics step, before the step.
    virtual void FixedUpdate() {}
    // After every Update of the frame.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Contacts, called after the physics step on the components of both objects.
    virtual void OnTriggerEnter(const Contact&) {}
    virtual void OnTriggerStay(const Contact&) {}
    virtual void OnTriggerExit(const Contact&) {}
    virtual void OnCollisionEnter(const Contact&) {}
    virtual void OnCollisionStay(const Contact&) {}
    virtual void OnCollisionExit(const Contact&) {}
    // Application going to the background (true) or coming back (false); focus; quit.
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}
    // The object's layer changed (colliders re-filter themselves).
    virtual void OnLayerChanged() {}
    // This component as something the renderer draws, or nullptr; lets the renderer find its drawables
    // each frame without a type query per component.
    virtual Drawable* AsDrawable() { return nullptr; }
    // This component's part in a widget (the widget classes say which), so that the layout needs no
    // type query per component.
    virtual UiRole WidgetRole() const { return UiRole::None; }

    // ---- access ----
    Object& object() const { return *object_; }
    Engine& engine() const;
    // Enabled flag of this component alone. Disabling calls OnDisable; routines keep running.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // Removal was asked for and happens at the end of the frame.
    bool DestroyPending() const { return destroyPending_; }

    // ---- routines (owned by the object; stopped when it is destroyed or deactivated) ----
    // Starts `r` now: it runs until its first wait before this call returns.
    RoutineHandle StartRoutine(Routine r);
    void StopRoutine(const RoutineHandle& h);
    // Stops every routine this component started.
    void StopAllRoutines();
    // Calls `fn` once after `delay` seconds of game time; repeating every `period` seconds when period > 0.
    RoutineHandle Invoke(std::function<void()> fn, float delay, float period = 0.0f);
    // Cancels every pending Invoke of this component.
    void CancelInvoke();

private:
    friend class Object;
    friend class Engine;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool destroyPending_ = false;
    uint8_t hooks_ = 0;  // which per-frame hooks are overridden (Engine::HookBits)
};

// The per-frame hooks a component type overrides, worked out at compile time by Object::Add.
template <typename T>
constexpr uint8_t ComponentHookBits() {
    uint8_t bits = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) bits |= 1;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) bits |= 2;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) bits |= 4;
    if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>) bits |= 8;
    return bits;
}

}  // namespace eng
