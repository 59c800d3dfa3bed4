#pragma once
// PrizeWheel: the prize-wheel mini-game. A started round spins the face several whole turns and slows,
// peg by peg, onto the slot drawn, the pointer flicking at each peg; then the slot's handler runs and the
// end is reported (MiniGameController). The prize pictures and labels ride round on the face (the icon
// objects, one per slot, placed every frame; they stay upright). Time is real time, so a paused game
// does not stop a spin. Main thread only.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "platform/minigames/mini_game_controller.h"

namespace eng {
class Object;
}

namespace plat {

class WheelFace;
class WheelPointer;

class PrizeWheel : public MiniGameController {
public:
    // ---- scene data ----
    eng::Ref<WheelFace> face;
    eng::Ref<WheelPointer> pointer;
    // One per slot, children of the face's object; placed at iconRadius (reference pixels) from its middle.
    std::vector<eng::Ref<eng::Object>> icons;
    float iconRadius = 150;
    float spinSeconds = 5.0f;
    int turns = 5;
    // Raised when a peg passes the pointer (a tick sound).
    eng::Event<> onPeg;

    // The face's angle now (degrees clockwise).
    double Angle() const { return angle_; }
    // The slot under the pointer now.
    int SlotUnderPointer() const;
    bool Spinning() const { return RoundRunning(); }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

protected:
    void PlayRound(int slot) override;

private:
    void SetAngle(double angle);
    void Land();
    double angle_ = 0;
    double from_ = 0, to_ = 0, elapsed_ = 0;
    float tilt_ = 0;
};

}  // namespace plat
