#pragma once
// ShopBuyEvent: the event a product's purchase raises with 1 when it completes. Its listeners are the
// product's reward calls (add 500 gems, add 3 colour balls, …), configured with the product.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class ShopBuyEvent {
public:
    using Listener = std::function<void(int32_t)>;

    // Adds a listener; listeners run in the order they were added.
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }
    // Calls every listener with `value`. A listener added while it runs is called from the next Invoke.
    void Invoke(int32_t value) const {
        const std::vector<Listener> current = listeners_;
        for (const Listener& listener : current) {
            if (listener) listener(value);
        }
    }

private:
    std::vector<Listener> listeners_;
};
