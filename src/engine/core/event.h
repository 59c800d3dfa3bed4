#pragma once
// Typed events. Listeners are called in the order they were added. A listener added as (target, method)
// is removed by the same pair; other listeners by the id Add returned. Listeners whose target (a Tracked
// object) has been destroyed are skipped and dropped. Adding or removing during Invoke is safe: a listener
// added during Invoke is first called by the next Invoke.

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"

namespace eng {

using ListenerId = uint64_t;

template <typename... A>
class Event {
public:
    using Fn = std::function<void(A...)>;

    // Adds a callable; returns an id for Remove.
    ListenerId Add(Fn fn) {
        Entry e;
        e.id = ++nextId_;
        e.fn = std::move(fn);
        entries_.push_back(std::move(e));
        return entries_.back().id;
    }
    // Adds `(target->*method)(args...)`, removable by the same target and method.
    template <typename T>
    ListenerId Add(T* target, void (T::*method)(A...)) {
        Entry e;
        e.id = ++nextId_;
        e.target = target;
        e.method = MethodKey(method);
        if constexpr (std::is_base_of_v<Tracked, T>) e.life = static_cast<const Tracked*>(target)->Life();
        e.fn = [target, method](A... a) { (target->*method)(a...); };
        entries_.push_back(std::move(e));
        return entries_.back().id;
    }
    // Removes the first listener added with this target and method; nothing when there is none.
    template <typename T>
    void Remove(T* target, void (T::*method)(A...)) {
        auto key = MethodKey(method);
        for (auto& e : entries_)
            if (!e.removed && e.target == static_cast<const void*>(target) && e.method == key) {
                e.removed = true;
                break;
            }
        Compact();
    }
    void Remove(ListenerId id) {
        for (auto& e : entries_)
            if (e.id == id) e.removed = true;
        Compact();
    }
    // Calls every listener in order.
    void Invoke(A... args) {
        ++depth_;
        size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            if (entries_[i].removed) continue;
            if (entries_[i].life && !entries_[i].life->alive) {
                entries_[i].removed = true;
                continue;
            }
            Fn fn = entries_[i].fn;  // the listener may remove itself while running
            fn(args...);
        }
        --depth_;
        Compact();
    }
    bool HasListeners() const {
        return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; });
    }
    size_t Count() const {
        return static_cast<size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
    }
    void Clear() {
        for (auto& e : entries_) e.removed = true;
        Compact();
    }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    template <typename M>
    static Key MethodKey(M m) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &m, sizeof(M));
        return k;
    }
    struct Entry {
        ListenerId id = 0;
        Fn fn;
        const void* target = nullptr;
        Key method{};
        std::shared_ptr<LifeToken> life;  // set for targets that are Tracked; empty otherwise
        bool removed = false;
    };
    void Compact() {
        if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }
    std::vector<Entry> entries_;
    ListenerId nextId_ = 0;
    int depth_ = 0;
};

}  // namespace eng
