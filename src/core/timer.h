#pragma once
// Timer: raises "EventTimeTick" with 1 every half second of real time, at most once a frame. Ticks missed
// while the game was suspended are not made up. One live instance (Instance); a second one removes its
// own object.

#include "engine/core/component.h"
#include "engine/core/handle.h"

class Timer : public eng::Component {
public:
    static constexpr double kPeriod = 0.5;
    // The live timer; tests false when there is none.
    static eng::Ref<Timer> Instance;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    double stamp_ = 0;
};
