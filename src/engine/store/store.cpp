// The store's memory cache, its pending changes and Save().
#include "engine/store/store.h"

#include <algorithm>
#include <bit>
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

}  // namespace

Store::Store(std::string path, std::unique_ptr<StoreDb> db, StoreValues values)
    : path_(std::move(path)), db_(std::move(db)), values_(std::move(values)) {}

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
    if (!HasUnsavedChanges()) return true;
    if (db_) {
        std::string error;
        if (!db_->Commit(clearAll_, pending_, error)) {
            Log::Error("Could not save the store {} ({}); the {} change(s) are kept for the next save.",
                       path_.empty() ? "(memory)" : path_, error, pending_.size() + (clearAll_ ? 1 : 0));
            return false;
        }
    }
    pending_.clear();
    clearAll_ = false;
    return true;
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
    if (db_)
        db_->SetBusyTimeout(static_cast<int>(
            std::clamp<std::chrono::milliseconds::rep>(timeout.count(), 0, std::numeric_limits<int>::max())));
}

}  // namespace eng
