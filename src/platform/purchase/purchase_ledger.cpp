// The purchase ledger in the store.

#include "platform/purchase/purchase_ledger.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/base/log.h"
#include "engine/store/store.h"

namespace plat {
namespace {

// The order must match the LedgerState values, since both conversions use the position as the
// number. These words are also what is saved, so changing one would make existing entries
// unreadable.
constexpr std::string_view kStates[] = {"paid", "delivered", "failed", "cancelled"};

std::string EntryKey(int number) {
    return std::string(PurchaseLedger::kEntryPrefix) + std::to_string(number);
}

// The entry number of a ledger key, or 0 for another key.
int NumberOfKey(std::string_view key) {
    // The counter's key shares this prefix, but "Next" is not a number, so it yields 0 and is not
    // taken for an entry. Trailing characters, zero, negative and overflowing numbers yield 0 as
    // well.
    const std::string_view prefix = PurchaseLedger::kEntryPrefix;
    if (key.substr(0, prefix.size()) != prefix) return 0;
    std::string_view digits = key.substr(prefix.size());
    int n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec != std::errc() || end != digits.data() + digits.size() || n <= 0) return 0;
    return n;
}

std::optional<LedgerEntry> ParseEntry(int number, std::string_view text) {
    // Splitting at the first space is enough because a valid id has none: "gems.100 paid" gives
    // the id "gems.100" and the state Paid. Anything after the state word makes the state unknown
    // and the entry unreadable.
    const size_t space = text.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    std::string_view id = text.substr(0, space);
    std::optional<LedgerState> state = ParseLedgerState(text.substr(space + 1));
    if (!state || !PurchaseLedger::ValidProductId(id)) return std::nullopt;
    return LedgerEntry{number, std::string(id), *state};
}

}  // namespace

std::string_view ToString(LedgerState state) {
    const auto i = static_cast<size_t>(state);
    // A value outside the enum is written as "paid", which keeps the entry deliverable and exempt
    // from trimming.
    return i < std::size(kStates) ? kStates[i] : std::string_view("paid");
}

std::optional<LedgerState> ParseLedgerState(std::string_view text) {
    for (size_t i = 0; i < std::size(kStates); ++i) {
        if (kStates[i] == text) return static_cast<LedgerState>(i);
    }
    return std::nullopt;
}

bool PurchaseLedger::ValidProductId(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    });
}

int PurchaseLedger::Record(const std::string& productId, LedgerState state) {
    if (!ValidProductId(productId)) {
        eng::Log::Error("Purchase ledger: \"{}\" is not a product id; nothing is recorded", productId);
        return 0;
    }
    // The counter is only a starting point; the scan raises it above the numbers in use. With a
    // stored counter of 3 and entries up to 7, the new entry is 8. Keys alone are looked at, so an
    // entry with unreadable text still protects its number.
    int next = store_.GetInt(kNextKey, 1);
    // A damaged counter must never reuse the number of an entry already written.
    for (const eng::StoreEntry& kv : store_.Entries()) {
        const int number = NumberOfKey(kv.key);
        if (number > 0 && number < std::numeric_limits<int>::max()) next = std::max(next, number + 1);
    }
    // The largest int is never given out, because storing next + 1 below would overflow.
    if (next <= 0 || next == std::numeric_limits<int>::max()) {
        eng::Log::Error("Purchase ledger: no entry number is left; nothing is recorded");
        return 0;
    }
    store_.SetString(EntryKey(next), productId + " " + std::string(ToString(state)));
    store_.SetInt(kNextKey, next + 1);
    Trim(next);
    return next;
}

// The product id is carried over from the stored entry. Any state may replace any other; keeping
// the transitions sensible is up to the caller. An unreadable entry is not overwritten, because
// Find does not return it.
bool PurchaseLedger::SetState(int number, LedgerState state) {
    std::optional<LedgerEntry> entry = Find(number);
    if (!entry) return false;
    store_.SetString(EntryKey(number), entry->productId + " " + std::string(ToString(state)));
    return true;
}

std::optional<LedgerEntry> PurchaseLedger::Find(int number) const {
    const std::string key = EntryKey(number);
    if (number <= 0 || !store_.HasKey(key)) return std::nullopt;
    return ParseEntry(number, store_.GetString(key));
}

std::vector<LedgerEntry> PurchaseLedger::Entries() const {
    std::vector<LedgerEntry> out;
    for (const eng::StoreEntry& kv : store_.Entries()) {
        const int number = NumberOfKey(kv.key);
        if (number == 0) continue;
        std::optional<LedgerEntry> entry = ParseEntry(number, store_.GetString(kv.key));
        if (!entry) {
            eng::Log::Error("Purchase ledger: entry {} cannot be read; it is kept as it is and skipped",
                            kv.key);
            continue;
        }
        out.push_back(*entry);
    }
    // Sorted by number, not by key text, which would put entry 10 before entry 2. Undelivered
    // keeps this order, so interrupted purchases are delivered oldest first.
    std::sort(out.begin(), out.end(),
              [](const LedgerEntry& a, const LedgerEntry& b) { return a.number < b.number; });
    return out;
}

std::vector<LedgerEntry> PurchaseLedger::Undelivered() const {
    std::vector<LedgerEntry> out;
    for (LedgerEntry& e : Entries()) {
        if (e.state == LedgerState::Paid) out.push_back(std::move(e));
    }
    return out;
}

bool PurchaseLedger::Bought(const std::string& productId) const {
    for (const LedgerEntry& e : Entries()) {
        // A paid entry counts before its goods have arrived, so a one-time product waiting for
        // delivery cannot be bought again. Failed and cancelled attempts do not count.
        if (e.productId == productId && (e.state == LedgerState::Paid || e.state == LedgerState::Delivered))
            return true;
    }
    return false;
}

void PurchaseLedger::Trim(int newest) {
    // Old settled entries go, so the ledger does not grow without bound; a paid one stays until it is
    // delivered. (One-time products keep their own ownership mark, so trimming never lets them be
    // bought twice.)
    const int oldest = newest - kKeptEntries;
    // One entry is examined per new record, the one exactly kKeptEntries behind: writing entry 201
    // considers entry 1, while entry 200 gives 0 and removes nothing. An unreadable entry is left
    // alone, since Find returns nothing for it.
    if (oldest <= 0) return;
    std::optional<LedgerEntry> old = Find(oldest);
    if (old && old->state != LedgerState::Paid) store_.DeleteKey(EntryKey(oldest));
}

}  // namespace plat
