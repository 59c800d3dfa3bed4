#pragma once
// Boost: one boost button beside the launcher (aim boost, colour ball, extra launcher slot). A press uses
// one boost of its kind from the player's stock, or offers it for gems in the boost popup when the stock
// is empty; the tick `check` shows while the boost is active. Main thread only.

#include "core/session_enums.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace eng {
class Object;
}

class Boost : public eng::Component {
public:
    // The boost this button uses.
    BoostType boostType = BoostType::AimBoost;
    // The tick shown on the button while its boost is active.
    eng::Ref<eng::Object> check;

    // Bound to the button: SetBoost(boostType).
    void OnClickBoost();
    // Uses one boost of `kind`. In a level only while Playing or PlayMenu, while the tick is hidden and
    // while the launch bubble carries no power-up; otherwise nothing happens. Plays "click"; spends one
    // from the stock, or opens the boost popup when there is none (a bought boost is spent at once and
    // never enters the stock).
    void SetBoost(BoostType kind);
    // Takes one boost of `kind` from the in-memory stock and spends it; false (nothing taken) when the
    // stock is empty.
    bool UseBoostIfOwned(BoostType kind);
    // Applies the boost: sets the inventory's BoostActivated and the level's flag (aim boost, extra slot)
    // or makes the launch bubble a rainbow bubble (colour ball), then shows the tick. The colour ball's
    // tick goes at the next launch.
    void SpendBoost(BoostType kind);
    // Pays `price` gems for a boost bought in the popup; `count` has no effect.
    void BuyBoost(BoostType kind, int count, int price);
    // When the button is shown: the tick of an active aim boost or extra slot, and none otherwise.
    void CheckBoost();
    // Hides the tick and stops listening to launches.
    void DisableCheck();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCheck(bool on);
    eng::ListenerId threwListener_ = 0;
};
