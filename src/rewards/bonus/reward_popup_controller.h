#pragma once
// RewardPopupController: opens one ready bonus window each time the map's session state becomes Map,
// the windows in the order they registered, and none before level 2 is unlocked. The bonus managers
// register their window in bonusGames when they are enabled and their bonus is ready. Main thread only.

#include <vector>

#include "core/session_enums.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Object;
}

enum class BonusType : int32_t { wheel = 0, treasure = 1 };

class RewardPopupController : public eng::Component {
public:
    // The ready bonus windows, in the order they registered; emptied when the controller is disabled.
    static std::vector<eng::Ref<eng::Object>> bonusGames;
    // How many windows of the list this controller has opened.
    int bonusGameCounter = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStatus(GameState state);
};
