#pragma once
// LauncherSlot: the launcher queue rule of one launcher slot. It sits next to the Square of the slot
// objects "boxCatapult" (the launch slot), "boxSecond" (the next slot) and "boxFirst" (the third slot,
// open only with BoostVariables::ExtraSwitchBallsBoost), and every frame moves bubbles up the queue, deals
// new ones and lets go of bubbles that have left. Nothing happens while Square::waitForAnim is set (a swap
// animation runs). The other slots are found through the session controller (boxCatapult, boxSecond,
// boxFirst). Main thread only.

#include "engine/core/component.h"

class Ball;
class Square;
class mainscript;

class LauncherSlot : public eng::Component {
public:
    // Drawing orders: raised by this much in the launch slot; fixed in the next and the third slot.
    static constexpr int kLaunchOrderRaise = 10;
    static constexpr int kNextOrder = 1;
    static constexpr int kThirdOrder = 2;
    // A slot lets go of its bubble once it is this far away (next slot, third slot).
    static constexpr float kNextLetGo = 0.9f;
    static constexpr float kThirdLetGo = 2.0f;

    void Update() override;

private:
    void LetGo(Square& slot);
    void FillLaunchSlot(Square& slot, mainscript& session);
    void FillNextSlot(Square& slot, mainscript& session);
    void FillThirdSlot(Square& slot, mainscript& session);
};

// The Square of a slot object of the session (boxCatapult, boxSecond, boxFirst); nullptr when missing.
Square* SlotSquare(const eng::Ref<eng::Object>& slotObject);
