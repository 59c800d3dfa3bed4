/*
 * Stores filtered per-frame callbacks and runs them on each Tick, removing disposed ones
 * afterwards.
 */
#include "engine/core/stream.h"

#include <algorithm>

namespace eng {

Subscription FrameStream::Subscribe(std::function<void()> fn) {
    auto s = std::make_shared<StreamSubscriptionState>();
    // The filters move out, so this stream has none left for another Subscribe.
    s->filters = std::move(filters_);
    s->action = std::move(fn);
    m_->subs_.push_back(s);
    return Subscription(s);
}

void StreamManager::Tick() {
    // Subscriptions added by an action lie beyond n and first run on the next Tick.
    size_t n = subs_.size();
    for (size_t i = 0; i < n; ++i) {
        auto s = subs_[i];
        if (s->disposed) continue;
        if (s->tiedTo && !s->tiedTo->alive) {
            s->disposed = true;
            continue;
        }
        bool pass = std::all_of(s->filters.begin(), s->filters.end(), [](auto& f) { return f(); });
        if (pass && s->action) s->action();
    }
    std::erase_if(subs_, [](auto& s) { return s->disposed; });
}

}  // namespace eng
