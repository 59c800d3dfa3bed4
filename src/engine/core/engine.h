#pragma once
// The engine: owns the scenes and their objects, the clock, the random generator, the key-value store,
// the subsystems (physics, input, rendering, audio) and runs the frame.
//
// One frame, in this order:
//   1. clocks advance;  2. platform events (input, pause/focus/quit, finished async work);
//   3. components created since the last frame start;
//   4. fixed 0.02 s steps while physics is behind game time: FixedUpdate hooks, the step and its contact
//      hooks (subsystems), routines waiting for a physics step;
//   5. Update hooks; routines waiting for the next frame, a time or a condition; tweens;
//   6. LateUpdate hooks and per-frame streams;  7. render;
//   8. routines waiting for the end of the frame; deferred destruction and deferred scene loads.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/stream.h"
#include "engine/core/subsystem.h"
#include "engine/core/tween.h"

namespace eng {

class Store;
class RoutineScheduler;

struct EngineConfig {
    bool manualClock = false;
    DateTime manualStart{};  // local start of the manual wall clock
    uint64_t seed = 12345;
    // Folder for the store and the log; empty means no file is written (store in memory).
    std::string dataDir;
    bool logToFile = false;
};

// Builds a template's objects under `parent` (nullptr: a root of the active scene); returns the new root.
using TemplateBuilder = std::function<Object*(Engine&, Object* parent)>;

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine most recently created and still alive (for the game's static classes).
    static Engine* Current();

    const EngineConfig& Config() const { return config_; }
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Random& random() { return random_; }
    Store& store() { return *store_; }
    Layers& layers() { return layers_; }
    TweenManager& tweens() { return tweens_; }
    // A stream pushed once a frame after all updates.
    FrameStream EveryFrame() { return FrameStream(streams_); }

    // ---- subsystems ----
    template <typename T, typename... A>
    T* AddSubsystem(A&&... args) {
        auto s = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = s.get();
        subsystemIndex_[typeid(T)] = raw;
        subsystems_.push_back(std::move(s));
        return raw;
    }
    template <typename T>
    T* Get() const {
        auto it = subsystemIndex_.find(typeid(T));
        return it == subsystemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // ---- objects ----
    // Makes an object under `parent`, or a root of the active scene.
    Object* CreateObject(std::string name, Object* parent = nullptr);
    // Destroys `o` and its subtree at the end of this frame (or of the frame in which `delay` game
    // seconds have passed). Destroying twice is harmless.
    void Destroy(Object* o, float delay = 0.0f);
    // Removes one component at the end of this frame.
    void Destroy(Component* c);
    // An active object called `name` (any scene), or nullptr.
    Object* Find(std::string_view name) const;
    // Active objects with `tag`, in the order they were created.
    std::vector<Object*> FindWithTag(std::string_view tag) const;
    // First active component of type T in any scene, in creation order of objects.
    template <typename T>
    T* FindComponent() const {
        for (Object* o : AllObjects())
            if (o->ActiveInHierarchy())
                if (auto* t = o->Get<T>()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> out;
        for (Object* o : AllObjects())
            if (o->ActiveInHierarchy())
                for (T* t : o->GetAll<T>()) out.push_back(t);
        return out;
    }
    // Every live object in creation order.
    std::vector<Object*> AllObjects() const;
    // Calls `fn(Object&)` for every root object of every loaded scene and of the kept objects (those
    // being destroyed included: the caller skips them), without building a list.
    template <typename F>
    void ForEachRoot(F&& fn) const {
        for (const auto& s : scenes_)
            for (const auto& r : s->roots_) fn(*r);
        if (keptScene_)
            for (const auto& r : keptScene_->roots_) fn(*r);
    }
    // Keeps a root object when scenes are replaced.
    void KeepAcrossLoads(Object* o);

    // ---- scenes ----
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) > 0; }
    // Loads a scene. Inside a frame the load happens at the end of the frame; outside, at once.
    // Returns false (with an error in the log) for an unknown name.
    bool LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
    // Loads a scene on a later frame; the operation is done when its objects exist.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadMode mode = LoadMode::Single);
    // Unloads an additive scene on a later frame.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    Scene* ActiveScene() const { return active_; }
    Scene* GetScene(std::string_view name) const;
    // Loaded scenes, oldest first (the scene of kept objects excluded).
    std::vector<Scene*> LoadedScenes() const;
    void SetActiveScene(Scene* s) { active_ = s; }
    // Raised after a load's objects are created and enabled, before they start.
    Event<Scene&, LoadMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;

    // ---- templates ----
    void RegisterTemplate(std::string name, TemplateBuilder builder);
    bool HasTemplate(const std::string& name) const { return templates_.count(name) > 0; }
    // Builds the template at a world position and rotation under `parent`; nullptr (and an error in the
    // log) for an unknown name.
    Object* Instantiate(const std::string& name, Vec2 position = {}, float rotation = 0,
                        Object* parent = nullptr);

    // ---- the frame ----
    // Runs one frame that lasted `realDelta` seconds of real time.
    void Frame(double realDelta);
    bool InFrame() const { return inFrame_; }
    // The application goes to the background (true) or comes back (false): hooks run and the store is saved.
    void Pause(bool paused);
    void Focus(bool focused);
    // Quit hooks run, the store is saved and QuitRequested turns true.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    // Runs `fn` on the main thread during the next frame's platform events. Safe from any thread.
    void PostToMainThread(std::function<void()> fn);

    RoutineScheduler& scheduler() { return *scheduler_; }
    // Real seconds until the next change the engine has on a timer: a routine waiting on time, a
    // delayed destruction, a tween running (0). A still app may sleep that long, input permitting.
    // Per-frame hooks and conditions are not timed: callers cap the sleep so that they are polled.
    double SecondsUntilTimedChange() const;

    // ---- used by objects and components ----
    void OnComponentAttached(Component* c);
    void OnActivationChanged(Object* o, bool nowActive);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    uint64_t NextObjectId() { return ++lastObjectId_; }
    // While > 0, Awake/OnEnable of new components wait for the end of the build.
    void BeginBuild() { ++building_; }
    void EndBuild();
    enum HookBits : uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4, kStart = 8 };

private:
    struct HookList {
        std::vector<Ref<Component>> items;
        bool dirty = false;
    };
    struct DelayedDestroy {
        Ref<Object> target;
        double at = 0;
    };
    struct PendingLoad {
        std::string name;
        LoadMode mode;
        std::shared_ptr<AsyncOperation> op;
        uint64_t notBeforeFrame = 0;
        bool unload = false;
    };

    void RunStarts();
    void RunFixedSteps();
    void RunHooks(HookList& list, uint8_t bit, void (Component::*hook)());
    void FlushDestruction();
    void DestroyNow(Object* o);
    void DestroyTree(Object* o);
    void DestroyComponentNow(Component* c);
    void Unregister(Component* c);
    void DoLoad(const std::string& name, LoadMode mode);
    void DoUnload(Scene* s);
    void RunPendingLoads(bool endOfFrame);
    void CallAwakeAndEnable(Component* c);
    void ForEachComponent(const std::function<void(Component*)>& fn);
    void RunMainThreadQueue();
    void Unregister(Object* o);
    void IndexTag(Object* o);
    void UnindexTag(Object* o);
    friend class Object;

    EngineConfig config_;
    Clock clock_;
    Random random_;
    std::unique_ptr<Store> store_;
    Layers layers_;
    TweenManager tweens_;
    StreamManager streams_;
    std::unique_ptr<RoutineScheduler> scheduler_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::unordered_map<std::type_index, Subsystem*> subsystemIndex_;

    std::map<std::string, SceneBuilder> builders_;
    std::map<std::string, TemplateBuilder> templates_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // loaded scenes, oldest first
    std::unique_ptr<Scene> keptScene_;
    Scene* active_ = nullptr;
    std::vector<PendingLoad> pendingLoads_;

    // Every live object in creation order; a destroyed one leaves a hole (nullptr) until the list is
    // compacted. Object::registrySlot_ is its index here.
    std::vector<Object*> objects_;
    size_t objectHoles_ = 0;
    // Objects by tag (all but "Untagged", which is most of them), each list in creation order.
    std::unordered_map<std::string, std::vector<Object*>> tagIndex_;
    HookList updates_, fixedUpdates_, lateUpdates_;
    std::vector<Ref<Component>> toStart_;
    std::vector<Ref<Component>> toAwake_;  // waiting for the end of a build
    std::vector<Ref<Object>> toDestroy_;
    std::vector<Ref<Component>> componentsToDestroy_;
    std::vector<DelayedDestroy> delayedDestroy_;

    std::mutex mainQueueMutex_;
    std::vector<std::function<void()>> mainQueue_;

    uint64_t lastObjectId_ = 0;
    int building_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool shuttingDown_ = false;
};

// The engine a component belongs to.
inline Engine& Component::engine() const {
    return object_->engine();
}

}  // namespace eng
