#pragma once
// The purchase ledger, kept in the engine's store: one entry per purchase attempt with its product and
// state. A confirmed purchase is written as "paid" and saved before anything is delivered; delivery
// marks it "delivered" in memory right before the goods are credited, and both reach the file in one
// commit (see LocalPurchaseService). An entry still "paid" at start-up was interrupted and is delivered
// then. Keys: "PurchaseLedger.Next" (int, the next entry number) and "PurchaseLedger.<n>" (string,
// "<product id> <state>"). Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Store;
}

namespace plat {

enum class LedgerState { Paid = 0, Delivered = 1, Failed = 2, Cancelled = 3 };

// "paid", "delivered", "failed" or "cancelled".
std::string_view ToString(LedgerState state);
std::optional<LedgerState> ParseLedgerState(std::string_view text);

struct LedgerEntry {
    int number = 0;
    std::string productId;
    LedgerState state = LedgerState::Paid;
};

class PurchaseLedger {
public:
    static constexpr const char* kNextKey = "PurchaseLedger.Next";
    static constexpr const char* kEntryPrefix = "PurchaseLedger.";
    // Entries kept; older settled ones (not "paid") are removed as new ones are written.
    static constexpr int kKeptEntries = 200;

    // The ledger in `store`, which must outlive it.
    explicit PurchaseLedger(eng::Store& store) : store_(store) {}

    // Writes a new entry (memory only: the caller saves) and returns its number; 0 when `productId` is
    // not a valid product id.
    int Record(const std::string& productId, LedgerState state);
    // Changes the state of entry `number` (memory only); false when there is no such entry.
    bool SetState(int number, LedgerState state);
    // The entry `number`, when it exists and can be read.
    std::optional<LedgerEntry> Find(int number) const;
    // Every readable entry, oldest first. An entry that cannot be read is logged and left in the store
    // untouched.
    std::vector<LedgerEntry> Entries() const;
    // The entries still "paid" (paid for, not delivered), oldest first.
    std::vector<LedgerEntry> Undelivered() const;
    // True when `productId` has an entry "paid" or "delivered".
    bool Bought(const std::string& productId) const;

    // Product ids are 1–64 characters of a–z, 0–9, '_' and '.'.
    static bool ValidProductId(std::string_view id);

private:
    void Trim(int newest);

    eng::Store& store_;
};

}  // namespace plat
