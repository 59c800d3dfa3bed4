/*
 * Finds buttons by a pair of names through one list shared by the whole program. Awake puts a
 * component on the list and OnDestroy takes it off, while Find searches it in the order the
 * components woke.
 */
#include "progress/menus/component_button.h"

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace {

std::vector<eng::Ref<ComponentButton>>& Live() {
    static std::vector<eng::Ref<ComponentButton>> live;
    return live;
}

}  // namespace

eng::Button* ComponentButton::Find(std::string_view component, std::string_view operation) {
    auto& live = Live();
    // Dead handles go first, because the loop below uses each component without a null check.
    live.erase(std::remove_if(live.begin(), live.end(), [](const auto& r) { return !r; }), live.end());
    for (const auto& ref : live) {
        ComponentButton* b = ref.Get();
        // Hidden objects are passed over, so a pair bound twice still finds the button that is
        // showing.
        if (b->component != component || b->operation != operation || !b->object().ActiveInHierarchy())
            continue;
        if (eng::Button* button = b->object().Get<eng::Button>()) return button;
    }
    return nullptr;
}

ComponentButton* ComponentButton::Bind(eng::Button& button, std::string component, std::string operation) {
    ComponentButton* b = button.object().Add<ComponentButton>();
    // The names can be filled in after Awake, since the list holds only the component and Find
    // reads its names at search time.
    b->component = std::move(component);
    b->operation = std::move(operation);
    return b;
}

void ComponentButton::Awake() {
    Live().push_back(this);
}

void ComponentButton::OnDestroy() {
    auto& live = Live();
    live.erase(
        std::remove_if(live.begin(), live.end(), [this](const auto& r) { return !r || r.Get() == this; }),
        live.end());
}
