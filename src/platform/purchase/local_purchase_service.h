#pragma once
// The purchase service of this desktop: sells the packaged catalogue through a store sheet drawn over
// the game that asks the player to confirm or cancel, and keeps every purchase in the ledger.
//
// A confirmed purchase is recorded "paid" and saved before anything is delivered. Delivery then marks
// the entry "delivered" and calls the listener, which credits the goods, all under one SaveHold: the
// mark and the goods reach the file in the same commit. A process killed after the payment and before
// that commit leaves the entry "paid", and the next start delivers it (once a listener is set), so a
// paid purchase is delivered exactly once. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/purchase/purchase_ledger.h"
#include "platform/purchase/purchase_service.h"

namespace eng {
class Store;
}

namespace plat {

// Shows the store sheet for `product`; `answered` is called once with the player's answer. Returns false
// (and never calls `answered`) when no sheet can be shown now.
using PurchaseSheet =
    std::function<bool(const Product& product, std::function<void(PurchaseSheetAnswer)> answered)>;

class LocalPurchaseService : public PurchaseService {
public:
    // Sells `catalogue`, keeping the ledger in `store` (which must outlive the service).
    LocalPurchaseService(eng::Store& store, std::vector<Product> catalogue);
    ~LocalPurchaseService() override;

    // The sheet purchases are confirmed on; without one every purchase fails as Unavailable.
    void SetSheet(PurchaseSheet sheet) { sheet_ = std::move(sheet); }
    // Called with the ledger entry right after a payment was saved and before its delivery (tests use it
    // to stop a process at the worst moment).
    void SetAfterPaid(std::function<void(int entry)> hook) { afterPaid_ = std::move(hook); }

    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    const std::vector<Product>& Products() const override;
    const Product* FindProduct(const std::string& id) const override;
    void SetListener(PurchaseListener* listener) override;
    PurchaseListener* Listener() const override { return listener_; }
    bool Purchase(const std::string& productId) override;
    bool PurchaseInProgress() const override { return inProgress_; }
    // Purchases live in this install's ledger alone: there is nothing to fetch, and paid purchases not
    // yet delivered are delivered now. `done` hears true.
    void Restore(std::function<void(bool)> done) override;

    // Delivers every paid, undelivered purchase to the listener (nothing without a listener).
    void DeliverUndelivered();
    const PurchaseLedger& Ledger() const { return ledger_; }

    // The store key marking a one-time product as owned.
    static std::string OwnedKey(const std::string& productId) { return "PurchaseOwned." + productId; }

private:
    void Answered(const std::string& productId, PurchaseSheetAnswer answer);
    void Fail(const Product& product, PurchaseFailureReason reason);
    void Deliver(const LedgerEntry& entry);

    eng::Store& store_;
    PurchaseLedger ledger_;
    std::vector<Product> catalogue_;
    PurchaseSheet sheet_;
    std::function<void(int)> afterPaid_;
    PurchaseListener* listener_ = nullptr;
    bool initialized_ = false;
    bool inProgress_ = false;
    bool delivering_ = false;
    // Lets a sheet that answers after the service is gone see that it is.
    std::shared_ptr<LocalPurchaseService*> self_;
};

}  // namespace plat
