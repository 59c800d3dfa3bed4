// The store's memory cache, its pending changes and Save().
#include "engine/store/store.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <limits>

#include "engine/base/log.h"
#include "engine/store/store_db.h"

namespace eng {
namespace {

// Bitwise for floats, so that writing -0.0 over 0.0 (or a NaN over a NaN) is not mistaken for no change.
bool SameValue(const StoreValue& a, const StoreValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

bool IsLock(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

// A lock is usually released within moments; a file that cannot be written (a full disk, a read-only
// file) needs the player or the system to act, so it is tried less and less often.
constexpr std::chrono::milliseconds kRetryAfterLock{100};
constexpr std::chrono::milliseconds kFirstRetry{500};
constexpr std::chrono::milliseconds kLongestRetry{8000};

std::chrono::milliseconds RetryDelay(int failedSaves, bool locked) {
    if (locked) return kRetryAfterLock;
    std::chrono::milliseconds delay = kFirstRetry;
    for (int i = 1; i < failedSaves && delay < kLongestRetry; ++i) delay *= 2;
    return std::min(delay, kLongestRetry);
}

}  // namespace

Store::Store(std::string path, std::unique_ptr<StoreDb> db, StoreValues values)
    : path_(std::move(path)),
      db_(std::move(db)),
      values_(std::move(values)),
      busyTimeoutMs_(StoreDb::kDefaultBusyTimeoutMs) {}

Store::~Store() = default;

std::unique_ptr<Store> Store::OpenInMemory() {
    return InMemory();
}

std::unique_ptr<Store> Store::InMemory() {
    StoreDb::Opened opened = StoreDb::OpenMemory();
    // Without even a memory database the cache alone still serves the session.
    if (!opened.db) Log::Error("Store: {}; values are kept in the cache only.", opened.error);
    return std::unique_ptr<Store>(new Store("", std::move(opened.db), {}));
}

const StoreValue* Store::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void Store::Put(const std::string& key, StoreValue value) {
    auto it = values_.find(key);
    if (it != values_.end() && SameValue(it->second, value)) return;
    pending_.insert_or_assign(key, value);
    if (it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(key, std::move(value));
    }
}

void Store::SetInt(const std::string& key, int value) {
    Put(key, static_cast<std::int64_t>(value));
}
void Store::SetFloat(const std::string& key, float value) {
    Put(key, value);
}
void Store::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

int Store::GetInt(const std::string& key, int def) const {
    const StoreValue* v = Find(key);
    const std::int64_t* i = v ? std::get_if<std::int64_t>(v) : nullptr;
    if (!i) return def;
    // Only a file written by something else can hold more than 32 bits; clamp rather than wrap.
    return static_cast<int>(
        std::clamp<std::int64_t>(*i, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float Store::GetFloat(const std::string& key, float def) const {
    const StoreValue* v = Find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : def;
}

std::string Store::GetString(const std::string& key, const std::string& def) const {
    const StoreValue* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : def;
}

bool Store::HasKey(const std::string& key) const {
    return Find(key) != nullptr;
}

void Store::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) pending_.insert_or_assign(key, std::nullopt);
}

void Store::DeleteAll() {
    values_.clear();
    pending_.clear();
    clearAll_ = true;
}

bool Store::HasUnsavedChanges() const {
    return clearAll_ || !pending_.empty();
}

bool Store::Save() {
    if (holds_ > 0) {
        saveWanted_ = true;
        return true;
    }
    if (!HasUnsavedChanges()) return true;
    std::string error;
    bool locked = false;
    if (!db_ && IsPersistent() && !Reconnect(error, locked)) return SaveFailed(error, locked);
    if (db_) {
        int code = db_->Commit(clearAll_, pending_, error);
        if (code != SQLITE_OK) {
            locked = IsLock(code);
            // After a write error the connection is dropped: the next attempt opens the file afresh and
            // writes every value, whatever the failed transaction left behind.
            if (!locked && IsPersistent()) db_.reset();
            return SaveFailed(error, locked);
        }
    }
    pending_.clear();
    clearAll_ = false;
    if (failedSaves_ > 0) {
        Log::Info("Store {} saved again after {} failed attempt(s).", path_, failedSaves_);
        failedSaves_ = 0;
    }
    return true;
}

bool Store::Reconnect(std::string& error, bool& locked) {
    StoreDb::Opened opened = StoreDb::OpenFileForWriting(path_);
    if (!opened.db) {
        error = opened.error;
        locked = opened.failure == OpenFailure::Locked;
        return false;
    }
    db_ = std::move(opened.db);
    db_->SetBusyTimeout(busyTimeoutMs_);
    // What the file holds now is not known (it may even have been replaced): every value in memory is
    // written again, with the deletions still pending. Rows this store could not read stay as they are.
    for (const auto& [key, value] : values_) pending_.insert_or_assign(key, value);
    return true;
}

bool Store::SaveFailed(const std::string& error, bool locked) {
    if (failedSaves_ == 0)
        Log::Error("Could not save the store {} ({}); the {} change(s) are kept and saving is retried.",
                   path_.empty() ? "(memory)" : path_, error, pending_.size() + (clearAll_ ? 1 : 0));
    ++failedSaves_;
    retryAt_ = std::chrono::steady_clock::now() + RetryDelay(failedSaves_, locked);
    return false;
}

bool Store::SaveWaiting(std::chrono::milliseconds wait) {
    if (!HasUnsavedChanges()) return true;
    const std::chrono::milliseconds usual(busyTimeoutMs_);
    SetBusyTimeout(wait);
    const bool saved = Save();
    SetBusyTimeout(usual);
    return saved;
}

void Store::ReleaseHold() {
    if (holds_ <= 0 || --holds_ > 0 || !saveWanted_) return;
    saveWanted_ = false;
    Save();
}

void Store::SaveIfDue(std::chrono::steady_clock::time_point now) {
    if (holds_ > 0 || failedSaves_ == 0 || !HasUnsavedChanges() || now < retryAt_) return;
    Save();
}

std::vector<StoreEntry> Store::Entries() const {
    std::vector<StoreEntry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        StoreEntry e;
        e.key = key;
        e.type = TypeOf(value);
        if (const auto* i = std::get_if<std::int64_t>(&value)) e.intValue = *i;
        if (const auto* f = std::get_if<float>(&value)) e.floatValue = *f;
        if (const auto* s = std::get_if<std::string>(&value)) e.stringValue = *s;
        out.push_back(std::move(e));
    }
    return out;
}

void Store::SetBusyTimeout(std::chrono::milliseconds timeout) {
    busyTimeoutMs_ = static_cast<int>(
        std::clamp<std::chrono::milliseconds::rep>(timeout.count(), 0, std::numeric_limits<int>::max()));
    if (db_) db_->SetBusyTimeout(busyTimeoutMs_);
}

}  // namespace eng
