#pragma once
// LockIapButtons: keeps a screen's purchase buttons from starting a second purchase. When first shown
// it adds LockButtons to every listed button's click; a click makes all of them non-interactive (once
// the purchase service is up) until the purchase completes or fails. Main thread.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "platform/purchase/purchase_types.h"

namespace eng {
class Button;
}

class LockIapButtons : public eng::Component {
public:
    std::vector<eng::Ref<eng::Button>> iAPButtons;
    bool added = false;

    // Makes every listed button non-interactive, when the purchase service has finished initialising and
    // the click started a purchase.
    void LockButtons();
    // Makes them interactive again.
    void UnLockButtons();
    void OnPurchaseComplete(const plat::Product& product);
    void OnPurchaseFailed(const plat::Product& product, plat::PurchaseFailureReason reason);

    // Adds the lock to the buttons' clicks the first time.
    void OnEnable() override;
};
