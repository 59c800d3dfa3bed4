#pragma once
// Weak handles: references that know when their object is gone.
//
// Every engine object (scene objects and components) derives from Tracked. A Ref<T> taken from it tests
// false as soon as the target is destroyed, so rules may hold on to bubbles that burst or fall in between.
// Raw pointers are for the duration of one call only.

#include <memory>
#include <type_traits>

namespace eng {

// The shared token a Tracked object and its handles agree on. `alive` is cleared when destruction starts.
struct LifeToken {
    bool alive = true;
};

class Tracked {
public:
    Tracked() : life_(std::make_shared<LifeToken>()) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { life_->alive = false; }

    // False once destruction of this object has run (it may still be in memory until the end of the call).
    bool Alive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

protected:
    // Marks this object dead for every handle; called by the engine when it destroys the object.
    void Kill() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
};

// A weak handle to a Tracked object. Copyable, cheap, never owns. Test it (or call Get) before each use.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) life_ = static_cast<const Tracked*>(p)->Life();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.Get()) {
        if (ptr_) life_ = static_cast<const Tracked*>(ptr_)->Life();
    }

    // The target, or nullptr once it is destroyed.
    T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }
    // Identity comparison: two handles to the same object are equal even after it died.
    bool operator==(const Ref& o) const { return ptr_ == o.ptr_; }
    bool operator==(const T* p) const { return Get() == p; }
    // True when the handle was set and its target has since been destroyed.
    bool Expired() const { return ptr_ != nullptr && !(life_ && life_->alive); }
    // The pointer kept by this handle even if dead; for identity only, never dereference.
    const void* Identity() const { return ptr_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace eng
