#pragma once
// Button: a widget that is clicked when the pointer is pressed and released over it. While held with
// the pointer over it, it shrinks a little and darkens (its whole subtree: art and label); when not
// interactable it is greyed and ignores the pointer, still hiding whatever lies below it. The
// button's own rectangle is what the pointer hits. The UiSystem sends it presses and releases.

#include <functional>

#include "engine/base/math.h"

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace eng {

class Button : public Component {
public:
    UiRole WidgetRole() const override { return UiRole::Button; }
    bool interactable = true;
    // Raised once per click, after the release, in the frame's update phase.
    Event<> onClick;

    // The look: scale while pressed, colour multipliers while pressed and while not interactable, and
    // how long (real seconds) the scale takes to settle.
    float pressedScale = 0.92f;
    Color pressedTint{0.82f, 0.82f, 0.82f, 1};
    Color disabledTint{0.62f, 0.62f, 0.62f, 0.85f};
    float transitionTime = 0.06f;

    // Adds a click listener; returns its id (onClick.Remove(id) removes it).
    ListenerId AddListener(std::function<void()> fn) { return onClick.Add(std::move(fn)); }

    // True while a press that began on this button is held with the pointer over it.
    bool Pressed() const { return pressed_; }
    // The extra scale and colour multiplier the canvas applies to the button's subtree now.
    float LookScale() const { return lookScale_; }
    Color LookTint(bool interactableNow) const;

    // ---- used by the UiSystem ----
    void SetPressed(bool on) { pressed_ = on; }
    // Raises onClick.
    void Click() { onClick.Invoke(); }

    void Update() override;
    void OnDisable() override;

private:
    bool pressed_ = false;
    float lookScale_ = 1.0f;
};

}  // namespace eng
