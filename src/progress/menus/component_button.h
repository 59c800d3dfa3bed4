#pragma once
// ComponentButton: marks a button as bound to an operation of a named component ("FortuneWheelManager"
// with "FreeSpin", "Wheel" with "Open"), so that the headless tool presses it by COMPONENT/OPERATION as
// it presses menu buttons by MENU/OPERATION, without knowing widget paths. Main thread only.

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace eng {
class Button;
}

class ComponentButton : public eng::Component {
public:
    std::string component;
    std::string operation;

    // The button of a showing object bound to `component`/`operation`, or nullptr.
    static eng::Button* Find(std::string_view component, std::string_view operation);
    // Marks `button` as `component`/`operation` (its click listeners are the caller's).
    static ComponentButton* Bind(eng::Button& button, std::string component, std::string operation);

    void Awake() override;
    void OnDestroy() override;
};
