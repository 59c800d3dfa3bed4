#pragma once
// Offlineleadboard: the best-score slot of a level's start window. When shown it puts the stored best
// score of the chosen level ("Score" + the stored "OpenLevel") in its child text "Slot/Score" as plain
// digits; when hidden it clears it.

#include "engine/core/component.h"

class Offlineleadboard : public eng::Component {
public:
    static constexpr const char* kScorePath = "Slot/Score";

    void OnEnable() override;
    void OnDisable() override;
};
