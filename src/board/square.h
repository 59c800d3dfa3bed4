#pragma once
// Square: one cell of the board, or one of the three launcher slots ("boxCatapult", "boxSecond",
// "boxFirst"). It knows its row, column and row shift and which bubble occupies it. Cells are tagged
// "Mesh", lie on the layer "Mesh" and live in the container "-Meshes"; their box, when enabled, is a
// place where a shot may come to rest.

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class BoxCollider;
class Object;
}  // namespace eng

class Ball;

class Square final : public eng::Component {
public:
    // Names of the launcher slots.
    static constexpr const char* kLaunchSlot = "boxCatapult";
    static constexpr const char* kNextSlot = "boxSecond";
    static constexpr const char* kThirdSlot = "boxFirst";

    // While true the launcher slots neither refill nor release (a swap animation runs).
    static bool waitForAnim;

    // The bubble occupying the cell, or nullptr.
    Ball* Busy() const { return busy.Get(); }
    // Puts `value` into the cell (nullptr frees it). On the launch slot the bubble becomes the session's
    // lauchingBall. Unless the bubble is a NotSorting launcher bubble, the cell adopts it: it becomes the
    // bubble's square, its box is fitted to the cell and a "centerball" is drawn at sorting order 100.
    void Busy(Ball* value);
    // Switches on the boxes of this cell and its neighbours (the shot's landing search).
    void EnableMeshesAround();

    void Awake() override;
    // A physical bubble (object name containing "ball") resting on an empty cell occupies it.
    void OnTriggerStay(const eng::Contact& contact) override;
    void OnCollisionStay(const eng::Contact& contact) override;

    eng::Ref<Ball> busy;
    int row = 0;
    int col = 0;
    // The row shift of the cell: 0 for even rows, 0.33 for odd rows.
    float offset = 0;
    eng::Ref<eng::BoxCollider> boxCollider;
    // The cell's object name, read when the cell is created.
    std::string thisName;
    // On the launcher slots: the neighbouring slots.
    eng::Ref<eng::Object> boxFirst;
    eng::Ref<eng::Object> boxSecond;
    // On the launch slot: the effect shown while the aim boost is active.
    eng::Ref<eng::Object> aim_boost_effect;
    // On the third slot: whether its decoration has been shown.
    bool enabledWheel = false;

private:
    void Occupy(const eng::Contact& contact);
};
