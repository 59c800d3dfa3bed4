#pragma once
// A per-frame stream: a value source read once a frame after all per-frame updates, filtered, and pushed
// to subscribers. `engine.EveryFrame().Where(pred).Subscribe(fn)`; the subscription ends when disposed or
// when the object it was tied to with AddTo is destroyed.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace eng {

class Object;

struct StreamSubscriptionState {
    std::vector<std::function<bool()>> filters;
    std::function<void()> action;
    std::shared_ptr<LifeToken> tiedTo;  // ends with this object when set
    bool disposed = false;
};

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<StreamSubscriptionState> s) : s_(std::move(s)) {}
    void Dispose() {
        if (s_) s_->disposed = true;
    }
    // Ends the subscription when `o` is destroyed.
    Subscription& AddTo(const Tracked& o) {
        if (s_) s_->tiedTo = o.Life();
        return *this;
    }
    bool Active() const { return s_ && !s_->disposed; }

private:
    std::shared_ptr<StreamSubscriptionState> s_;
};

class StreamManager;

// A stream under construction; Subscribe registers it.
class FrameStream {
public:
    explicit FrameStream(StreamManager& m) : m_(&m) {}
    FrameStream& Where(std::function<bool()> pred) {
        filters_.push_back(std::move(pred));
        return *this;
    }
    Subscription Subscribe(std::function<void()> fn);

private:
    StreamManager* m_;
    std::vector<std::function<bool()>> filters_;
};

class StreamManager {
public:
    // Pushes one frame through every live subscription, in subscription order.
    void Tick();
    size_t Count() const { return subs_.size(); }

private:
    friend class FrameStream;
    std::vector<std::shared_ptr<StreamSubscriptionState>> subs_;
};

}  // namespace eng
