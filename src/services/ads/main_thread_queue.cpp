/*
 * Carries actions from other threads to the frame loop. Awake claims the single instance, Start
 * publishes the queue under the lock, Update runs its actions, and OnDestroy withdraws it. Enqueue
 * reaches only live_, never the component itself.
 */
#include "services/ads/main_thread_queue.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"

std::mutex MainThreadQueue::instanceMutex_;
std::shared_ptr<plat::ActionQueue> MainThreadQueue::live_;
eng::Ref<MainThreadQueue> MainThreadQueue::instance_;

MainThreadQueue& MainThreadQueue::Ensure(eng::Engine& engine) {
    if (MainThreadQueue* queue = instance_.Get()) return *queue;
    eng::Object* holder = engine.CreateObject(kObjectName);
    engine.KeepAcrossLoads(holder);
    return *holder->Add<MainThreadQueue>();
}

std::shared_ptr<plat::ActionQueue> MainThreadQueue::Live() {
    std::lock_guard lock(instanceMutex_);
    return live_;
}

void MainThreadQueue::Enqueue(std::function<void()> action) {
    // The local shared pointer keeps the queue alive if the component is destroyed meanwhile; an
    // action added at that point is never run.
    if (std::shared_ptr<plat::ActionQueue> queue = Live()) queue->Enqueue(std::move(action));
}

size_t MainThreadQueue::Pending() {
    std::shared_ptr<plat::ActionQueue> queue = Live();
    return queue ? queue->Size() : 0;
}

void MainThreadQueue::Awake() {
    // A second copy removes its own object at once.
    if (instance_ && instance_.Get() != this) {
        engine().Destroy(&object());
        return;
    }
    instance_ = this;
}

void MainThreadQueue::Start() {
    // A duplicate rejected by Awake must not replace the live queue with its own.
    if (instance_.Get() != this) return;
    queue_ = std::make_shared<plat::ActionQueue>();
    std::lock_guard lock(instanceMutex_);
    live_ = queue_;
}

void MainThreadQueue::Update() {
    if (queue_) queue_->RunOne();
}

void MainThreadQueue::OnDestroy() {
    // Only the owner clears the shared state, so a duplicate's end leaves the live queue in place.
    if (instance_.Get() != this) return;
    instance_.Reset();
    std::lock_guard lock(instanceMutex_);
    live_.reset();
}
