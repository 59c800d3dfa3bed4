#pragma once
// AchievementEvent: in the game scene, turns the end of a game into the two counting events. A lost game
// raises "EventGetScores" with the score and "EventCompleteLevel" with -1; a won one the score and the
// level just won (the stored "OpenLevel"). Listens to the session's status while enabled.

#include "core/session_enums.h"
#include "engine/core/component.h"

class AchievementEvent : public eng::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnStatus(GameState state);
};
