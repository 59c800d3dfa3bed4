#pragma once
// The in-app purchase service: the one interface the game buys through, so that a phone store backend
// can replace the local one. A purchase either completes (the goods are then delivered by the listener,
// exactly once) or fails with a reason; both events come on the main thread. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "platform/purchase/purchase_types.h"

namespace plat {

// Receives the outcome of purchases. Delivery happens inside OnPurchaseComplete: what the listener
// writes to the engine's store there is committed in the same transaction as the purchase's
// "delivered" mark, so a purchase is never delivered twice.
class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;
    // `product` was paid for: deliver it now.
    virtual void OnPurchaseComplete(const Product& product) = 0;
    // The purchase of `product` did not happen; nothing was charged.
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    // Connects to the store and loads the catalogue; paid purchases that were never delivered are
    // handed to the listener once one is set. Safe to call again (nothing happens).
    virtual void Initialize() = 0;
    // True once Initialize has succeeded.
    virtual bool IsInitialized() const = 0;
    // The catalogue, with localised prices; empty before initialisation.
    virtual const std::vector<Product>& Products() const = 0;
    // The product with `id`, or nullptr.
    virtual const Product* FindProduct(const std::string& id) const = 0;

    // The listener of every purchase's outcome (not owned; it must outlive the service or be cleared
    // with nullptr first). Setting one delivers any paid purchase waiting for delivery.
    virtual void SetListener(PurchaseListener* listener) = 0;
    virtual PurchaseListener* Listener() const = 0;

    // Starts buying `productId`: the store asks the player, then reports to the listener. Returns false
    // when no purchase could start (the listener then hears OnPurchaseFailed with the reason).
    virtual bool Purchase(const std::string& productId) = 0;
    // True while a purchase is waiting for the player's answer.
    virtual bool PurchaseInProgress() const = 0;
    // Asks the store for purchases made on another install of this account; `done` is called with
    // whether the store could be asked. Products restored are delivered through the listener.
    virtual void Restore(std::function<void(bool)> done) = 0;
};

}  // namespace plat
