// The local store: purchase flow, ledger and delivery.

#include "platform/purchase/local_purchase_service.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/store/store.h"

namespace plat {
namespace {

// Products() returns a reference, so the empty answer given before Initialize needs an object that
// outlives the call.
const std::vector<Product> kNoProducts;

}  // namespace

// self_ is a shared cell holding this object's address. Sheet callbacks keep a weak pointer to the
// cell, so they can tell whether the service still exists without keeping it alive.
LocalPurchaseService::LocalPurchaseService(eng::Store& store, std::vector<Product> catalogue)
    : store_(store),
      ledger_(store),
      catalogue_(std::move(catalogue)),
      self_(std::make_shared<LocalPurchaseService*>(this)) {}

// Clearing the cell covers a callback that has already locked it: it then finds null instead of a
// dangling address.
LocalPurchaseService::~LocalPurchaseService() {
    *self_ = nullptr;
}

// The flag is set before delivering because both DeliverUndelivered and FindProduct do nothing
// without it. Purchases left paid by an earlier run go out here if a listener is already set,
// otherwise from SetListener, so the two calls may come in either order.
void LocalPurchaseService::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    eng::Log::Info("Store: {} products on sale", catalogue_.size());
    DeliverUndelivered();
}

const std::vector<Product>& LocalPurchaseService::Products() const {
    return initialized_ ? catalogue_ : kNoProducts;
}

const Product* LocalPurchaseService::FindProduct(const std::string& id) const {
    if (!initialized_) return nullptr;
    auto it =
        std::find_if(catalogue_.begin(), catalogue_.end(), [&](const Product& p) { return p.id == id; });
    return it == catalogue_.end() ? nullptr : &*it;
}

void LocalPurchaseService::SetListener(PurchaseListener* listener) {
    listener_ = listener;
    DeliverUndelivered();
}

// Each refusal tells the listener through Fail and returns false. True means only that the sheet
// accepted the request; the outcome arrives later through Answered.
bool LocalPurchaseService::Purchase(const std::string& productId) {
    const Product* product = FindProduct(productId);
    if (!product) {
        Product unknown;
        unknown.id = productId;
        eng::Log::Error("Store: product {} cannot be bought now", productId);
        Fail(unknown, PurchaseFailureReason::Unavailable);
        return false;
    }
    if (inProgress_) {
        Fail(*product, PurchaseFailureReason::Pending);
        return false;
    }
    // Either proof of ownership is enough: the owned key outlasts ledger trimming, and the ledger
    // still counts a purchase that is paid but not delivered.
    if (product->oneTime && (store_.GetInt(OwnedKey(product->id)) == 1 || ledger_.Bought(product->id))) {
        Fail(*product, PurchaseFailureReason::Duplicate);
        return false;
    }
    if (!sheet_) {
        Fail(*product, PurchaseFailureReason::Unavailable);
        return false;
    }
    // Set before the sheet is called, since a sheet may answer inside the call and Answered clears
    // the flag. Setting it afterwards would leave it stuck and refuse every later purchase as
    // Pending.
    inProgress_ = true;
    std::weak_ptr<LocalPurchaseService*> weak = self_;
    // The id is copied because the answer may come long after this call; Answered looks the
    // product up again.
    const std::string id = product->id;
    const bool shown = sheet_(*product, [weak, id](PurchaseSheetAnswer answer) {
        if (auto self = weak.lock(); self && *self) (*self)->Answered(id, answer);
    });
    if (!shown) {
        inProgress_ = false;
        Fail(*product, PurchaseFailureReason::Unavailable);
        return false;
    }
    return true;
}

void LocalPurchaseService::Answered(const std::string& productId, PurchaseSheetAnswer answer) {
    // Cleared first, so a listener told of the result may start another purchase from its
    // callback.
    inProgress_ = false;
    const Product* product = FindProduct(productId);
    if (!product) return;
    switch (answer) {
        case PurchaseSheetAnswer::Cancel:
            ledger_.Record(product->id, LedgerState::Cancelled);
            store_.Save();
            Fail(*product, PurchaseFailureReason::Cancelled);
            return;
        case PurchaseSheetAnswer::Fail:
            ledger_.Record(product->id, LedgerState::Failed);
            store_.Save();
            Fail(*product, PurchaseFailureReason::Unknown);
            return;
        case PurchaseSheetAnswer::Confirm:
            break;
    }
    const int entry = ledger_.Record(product->id, LedgerState::Paid);
    // Zero means the ledger wrote nothing, so there is no paid entry to deliver from and the
    // purchase ends as a failure without goods.
    if (entry == 0) {
        Fail(*product, PurchaseFailureReason::Unknown);
        return;
    }
    // Written before the save below, so the ownership mark and the paid entry are saved together.
    if (product->oneTime) store_.SetInt(OwnedKey(product->id), 1);
    // The payment is durable before anything is delivered.
    if (!store_.Save()) {
        eng::Log::Error(
            "Store: the payment for {} could not be saved yet; it is delivered all the same and "
            "saved with the goods",
            product->id);
    }
    if (afterPaid_) afterPaid_(entry);
    if (std::optional<LedgerEntry> paid = ledger_.Find(entry)) Deliver(*paid);
}

void LocalPurchaseService::Restore(std::function<void(bool)> done) {
    DeliverUndelivered();
    // `done` hears whether the service is initialized, so a call made before Initialize gets false
    // and delivers nothing.
    if (done) done(initialized_);
}

void LocalPurchaseService::DeliverUndelivered() {
    // The delivering_ test stops a listener that calls Restore or SetListener while receiving
    // goods from starting a nested delivery. The loop runs over a copy of the entries, so Deliver
    // may change the ledger as it goes.
    if (!initialized_ || !listener_ || delivering_) return;
    for (const LedgerEntry& entry : ledger_.Undelivered()) Deliver(entry);
}

void LocalPurchaseService::Deliver(const LedgerEntry& entry) {
    if (!listener_ || delivering_) return;  // stays paid: delivered once a listener is set
    const Product* product = FindProduct(entry.productId);
    if (!product) {
        eng::Log::Error("Store: paid purchase {} is for product {}, which is not on sale; it stays paid",
                        entry.number, entry.productId);
        return;
    }
    delivering_ = true;
    {
        // The delivered mark and every write the listener makes for the goods land in one commit.
        eng::Store::SaveHold hold(store_);
        ledger_.SetState(entry.number, LedgerState::Delivered);
        listener_->OnPurchaseComplete(*product);
        store_.Save();
    }
    delivering_ = false;
    eng::Log::Info("Store: purchase {} of {} delivered", entry.number, entry.productId);
}

// Touches neither the ledger nor inProgress_; callers settle those first. The product may be a
// temporary, as for an unknown id in Purchase, so a listener must not keep its address.
void LocalPurchaseService::Fail(const Product& product, PurchaseFailureReason reason) {
    eng::Log::Info("Store: purchase of {} failed ({})", product.id, ToString(reason));
    if (listener_) listener_->OnPurchaseFailed(product, reason);
}

}  // namespace plat
