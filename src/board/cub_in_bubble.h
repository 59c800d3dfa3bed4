#pragma once
// cub_in_bubble: drives the idle animation of a caged-pet visual: every 10 to 19 whole seconds it fires
// the trigger "idle".

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

class cub_in_bubble : public eng::Component {
public:
    // Fired with "idle"; the scene wires the visual's animator to it.
    eng::Event<const std::string&> animationTriggered;
    // Idle triggers fired so far.
    int idleCount = 0;

    void OnEnable() override;

private:
    eng::Routine IdleLoop();
    eng::RoutineHandle loop_;
};
