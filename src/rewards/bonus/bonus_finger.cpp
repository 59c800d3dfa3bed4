/*
 * Shows a hint image at once or after a delay, depending on whether the key returned by the
 * virtual Key() is in the store.
 */
#include "rewards/bonus/bonus_finger.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/store/store.h"

void ButtonOnBonusPress::OnEnable() {
    if (eng::Object* f = fingerImage.Get()) f->SetActive(false);
    const std::string k = Key();
    // Only the key's presence counts, not whether the stored expiry has passed. An empty key shows
    // the finger at once.
    if (!k.empty() && engine().store().HasKey(k))
        Invoke([this] { ShowFinger(); }, enableDelay);
    else
        ShowFinger();
}

void ButtonOnBonusPress::OnDisable() {
    CancelInvoke();
}

void ButtonOnBonusPress::ShowFinger() {
    if (eng::Object* f = fingerImage.Get()) f->SetActive(true);
}

std::string BonusFinger::Key() const {
    switch (bonusType) {
        case BonusType::wheel:
            return "wheelExpirationTime";
        case BonusType::treasure:
            return "expirationTime";
    }
    return "";
}
