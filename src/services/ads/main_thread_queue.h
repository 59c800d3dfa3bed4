#pragma once
// MainThreadQueue: hands actions from the ad network's thread to the frame loop. One per run, kept across
// scene loads; its queue exists from the component's start, so actions enqueued before that (or with no
// component at all) are dropped. Every frame it runs exactly one action from the front; the rest wait for
// the next frames. Enqueue is safe from any thread (one lock covers it and the per-frame removal).

#include <functional>
#include <memory>
#include <mutex>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "platform/threading/action_queue.h"

namespace eng {
class Engine;
}

class MainThreadQueue : public eng::Component {
public:
    static constexpr const char* kObjectName = "MainThreadQueue";

    // The run's component: made on first call and kept across loads, the same one after.
    static MainThreadQueue& Ensure(eng::Engine& engine);

    // Appends `action` when the component exists and has started; otherwise drops it. Any thread.
    static void Enqueue(std::function<void()> action);
    // Actions waiting to run (tests and the dump).
    static size_t Pending();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The live queue, shared with Enqueue callers on other threads; guarded by instanceMutex_.
    static std::shared_ptr<plat::ActionQueue> Live();
    static std::mutex instanceMutex_;
    static std::shared_ptr<plat::ActionQueue> live_;
    static eng::Ref<MainThreadQueue> instance_;
    std::shared_ptr<plat::ActionQueue> queue_;
};
