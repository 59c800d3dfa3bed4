// Locking the purchase buttons while a purchase is under way.

#include "store/lock_iap_buttons.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "platform/platform_services.h"

void LockIapButtons::OnEnable() {
    if (added) return;
    added = true;
    const eng::Ref<LockIapButtons> self(this);
    for (const eng::Ref<eng::Button>& ref : iAPButtons) {
        eng::Button* button = ref.Get();
        if (!button) continue;
        // Runs after the button's own purchase call, which has then started the purchase.
        button->AddListener([self] {
            if (LockIapButtons* lock = self.Get()) lock->LockButtons();
        });
    }
}

void LockIapButtons::LockButtons() {
    plat::PlatformServices* services = plat::PlatformServices::Of(engine());
    if (!services || !services->Purchases().IsInitialized()) return;
    // A purchase that could not start has already reported its failure: nothing is under way to wait for.
    if (!services->Purchases().PurchaseInProgress()) return;
    for (const eng::Ref<eng::Button>& ref : iAPButtons) {
        if (eng::Button* button = ref.Get()) button->interactable = false;
    }
}

void LockIapButtons::UnLockButtons() {
    for (const eng::Ref<eng::Button>& ref : iAPButtons) {
        if (eng::Button* button = ref.Get()) button->interactable = true;
    }
}

void LockIapButtons::OnPurchaseComplete(const plat::Product&) {
    UnLockButtons();
}

void LockIapButtons::OnPurchaseFailed(const plat::Product&, plat::PurchaseFailureReason) {
    UnLockButtons();
}
