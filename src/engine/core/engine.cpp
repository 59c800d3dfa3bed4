/*
 * Owns the scenes, objects and components of a running game and drives them one frame at a time. A
 * component goes from attachment through Awake and OnEnable into a start queue, and joins the
 * per-frame hook lists when it is started. Destruction, and scene loads asked for during a frame,
 * are queued and carried out at fixed points of Frame, so hooks can ask for them while lists are
 * being walked. The queues hold handles, which are checked before use because a target may have
 * died in the meantime.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/core/scheduler.h"
#include "engine/store/store.h"

namespace eng {
namespace {
Engine* gCurrent = nullptr;
}

Engine* Engine::Current() {
    return gCurrent;
}

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      clock_(config_.manualClock ? Clock::Manual(config_.manualStart) : Clock::System()),
      random_(config_.seed),
      scheduler_(std::make_unique<RoutineScheduler>(clock_)) {
    if (!config_.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(config_.dataDir, ec);
        if (config_.logToFile) Log::OpenFile(config_.dataDir);
        store_ = Store::Open((std::filesystem::path(config_.dataDir) / "prefs.db").string());
    } else {
        store_ = Store::OpenInMemory();
    }
    // An unnamed scene exists from the start, because CreateObject puts parentless objects into
    // active_ and needs one before the first load.
    auto main = std::make_unique<Scene>(*this, "");
    main->loaded_ = true;
    active_ = main.get();
    scenes_.push_back(std::move(main));
    // Held outside scenes_, so a single load, GetScene and LoadedScenes all pass it by.
    keptScene_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
    keptScene_->loaded_ = true;
    gCurrent = this;
}

Engine::~Engine() {
    // Trees are torn down while the scheduler, the subsystems and the object list still exist,
    // because DestroyTree runs component hooks, stops routines and unregisters objects. The memory
    // goes only afterwards, when the scenes are cleared.
    shuttingDown_ = true;
    for (auto& s : scenes_)
        for (size_t i = 0; i < s->roots_.size(); ++i) DestroyTree(s->roots_[i].get());
    for (size_t i = 0; i < keptScene_->roots_.size(); ++i) DestroyTree(keptScene_->roots_[i].get());
    scheduler_->StopAll();
    for (auto& s : subsystems_) s->Shutdown(*this);
    scenes_.clear();
    keptScene_.reset();
    objects_.clear();
    tagIndex_.clear();
    subsystems_.clear();
    if (config_.logToFile) Log::CloseFile();
    // An engine made later has already replaced this pointer, and its entry must stay.
    if (gCurrent == this) gCurrent = nullptr;
}

// ---------------------------------------------------------------- objects

Object* Engine::CreateObject(std::string name, Object* parent) {
    auto obj = std::make_unique<Object>(*this, std::move(name));
    Object* raw = obj.get();
    // Ids grow with every object made, so appending keeps the list in creation order.
    raw->registrySlot_ = objects_.size();
    raw->registered_ = true;
    objects_.push_back(raw);
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        parent->children_.push_back(std::move(obj));
    } else {
        raw->scene_ = active_;
        active_->roots_.push_back(std::move(obj));
    }
    return raw;
}

// Only marks and queues; the object lives on until FlushDestruction. The mark takes effect at
// once: lookups skip the object and a second call does nothing. A delayed request leaves the mark
// unset, so the object can still be found, or destroyed sooner, until its time comes. The delay
// counts game time and therefore stands still at time scale 0.
void Engine::Destroy(Object* o, float delay) {
    if (!o || o->destroying_) return;
    if (delay > 0) {
        delayedDestroy_.push_back({Ref<Object>(o), clock_.Time() + delay});
        return;
    }
    o->destroying_ = true;
    toDestroy_.emplace_back(o);
}

void Engine::Destroy(Component* c) {
    if (!c || c->destroyPending_) return;
    c->destroyPending_ = true;
    componentsToDestroy_.emplace_back(c);
}

// Scans in creation order, so among active objects of the same name the oldest is returned. Null
// entries are holes left by Unregister.
Object* Engine::Find(std::string_view name) const {
    for (Object* o : objects_)
        if (o && o->Name() == name && !o->destroying_ && o->ActiveInHierarchy()) return o;
    return nullptr;
}

std::vector<Object*> Engine::FindWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    auto keep = [&](Object* o) { return o && !o->destroying_ && o->ActiveInHierarchy(); };
    // Untagged objects are never put into the index, so this one tag needs the full scan.
    if (tag == Object::kUntagged) {
        for (Object* o : objects_)
            if (keep(o) && o->Tag() == tag) out.push_back(o);
        return out;
    }
    auto it = tagIndex_.find(std::string(tag));
    if (it == tagIndex_.end()) return out;
    out.reserve(it->second.size());
    for (Object* o : it->second)
        if (keep(o)) out.push_back(o);
    return out;
}

std::vector<Object*> Engine::AllObjects() const {
    std::vector<Object*> out;
    // Live entries are the list's size less its holes, which is the most this can return.
    out.reserve(objects_.size() - objectHoles_);
    for (Object* o : objects_)
        if (o && !o->destroying_) out.push_back(o);
    return out;
}

void Engine::Unregister(Object* o) {
    if (!o->registered_) return;
    UnindexTag(o);
    o->registered_ = false;
    // Emptying the slot instead of erasing it keeps the slot numbers of the other objects valid.
    objects_[o->registrySlot_] = nullptr;
    // Holes are squeezed out once they are half the list: removal stays O(1) amortised.
    if (++objectHoles_ * 2 <= objects_.size()) return;
    // With 10 slots the fifth hole still returns above (5 * 2 <= 10) and the sixth packs the
    // remaining four objects into slots 0 to 3. Writing never overtakes reading, so it works in
    // place and keeps creation order.
    size_t n = 0;
    for (Object* x : objects_)
        if (x) {
            x->registrySlot_ = n;
            objects_[n++] = x;
        }
    objects_.resize(n);
    objectHoles_ = 0;
}

namespace {
bool ById(const Object* a, const Object* b) {
    return a->Id() < b->Id();
}
}  // namespace

// Keeps each tag's list sorted by id. UnindexTag finds entries by binary search and depends on
// that order.
void Engine::IndexTag(Object* o) {
    if (o->Tag() == Object::kUntagged) return;
    std::vector<Object*>& list = tagIndex_[o->Tag()];
    // Tags are mostly given to the newest object: the end of the list is the usual place.
    if (list.empty() || list.back()->Id() < o->Id())
        list.push_back(o);
    else
        list.insert(std::lower_bound(list.begin(), list.end(), o, ById), o);
}

// Looks the list up by the object's current tag, so it has to run before the tag is changed.
void Engine::UnindexTag(Object* o) {
    if (o->Tag() == Object::kUntagged) return;
    auto it = tagIndex_.find(o->Tag());
    if (it == tagIndex_.end()) return;
    std::vector<Object*>& list = it->second;
    auto at = std::lower_bound(list.begin(), list.end(), o, ById);
    if (at != list.end() && *at == o) list.erase(at);
}

void Engine::KeepAcrossLoads(Object* o) {
    if (!o) return;
    while (o->parent_) o = o->parent_;  // only whole trees are kept
    if (o->scene_ == keptScene_.get()) return;
    auto& roots = o->scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& u) { return u.get() == o; });
    if (it == roots.end()) return;
    // Ownership is taken out of the slot before the erase, which would otherwise free the whole
    // tree.
    auto self = std::move(*it);
    roots.erase(it);
    // Each object stores its own scene, so every descendant has to be switched over, not just the
    // root.
    std::vector<Object*> stack{o};
    while (!stack.empty()) {
        Object* x = stack.back();
        stack.pop_back();
        x->scene_ = keptScene_.get();
        for (auto& c : x->children_) stack.push_back(c.get());
    }
    keptScene_->roots_.push_back(std::move(self));
}

// ---------------------------------------------------------------- components

void Engine::OnComponentAttached(Component* c) {
    // During a build the component only waits in line; EndBuild wakes it when the whole tree is
    // there.
    if (building_ > 0) {
        toAwake_.emplace_back(c);
        return;
    }
    CallAwakeAndEnable(c);
}

void Engine::CallAwakeAndEnable(Component* c) {
    // On an inactive object this returns with awoken_ still false, so a later activation can come
    // back and run Awake.
    if (c->awoken_ || c->destroyPending_ || !c->object_->ActiveInHierarchy()) return;
    c->awoken_ = true;
    c->Awake();
    // Awake may have disabled, deactivated or destroyed the component, so everything is checked
    // again before OnEnable.
    if (c->Alive() && c->enabled_ && c->object_->ActiveInHierarchy()) EnableComponent(c);
}

void Engine::EnableComponent(Component* c) {
    // A component that never woke takes the detour through CallAwakeAndEnable, which comes back
    // here with awoken_ set.
    if (!c->awoken_) {
        CallAwakeAndEnable(c);
        return;
    }
    if (c->enabledCalled_ || c->destroyPending_) return;
    c->enabledCalled_ = true;
    c->OnEnable();
    // Switching off and on again before the first start queues the component twice; RunStarts
    // skips the second entry by started_.
    if (!c->started_) toStart_.emplace_back(c);
}

void Engine::DisableComponent(Component* c) {
    // OnDisable is paired with OnEnable: without an earlier OnEnable nothing is called. Clearing
    // the flag before the hook makes a repeated call from inside it return here.
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    c->OnDisable();
}

void Engine::OnActivationChanged(Object* o, bool nowActive) {
    auto& comps = o->components_;
    // Counted by index because a hook may add components and move the vector's storage.
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (nowActive) {
            if (building_ > 0 && !c->awoken_) continue;  // the build's end wakes it
            if (!c->awoken_)
                CallAwakeAndEnable(c);
            else if (c->enabled_)
                EnableComponent(c);
        } else {
            DisableComponent(c);
            scheduler_->StopOwnedBy(c);
        }
    }
}

void Engine::EndBuild() {
    if (building_ > 0) --building_;
    // Builds nest, for example when a scene builder instantiates a template. Only the outermost
    // end wakes components, so Awake sees everything that was built.
    if (building_ > 0) return;
    while (!toAwake_.empty()) {
        // The batch is moved out first because an Awake can run a build of its own, which fills
        // and drains toAwake_ again during this loop.
        auto batch = std::move(toAwake_);
        toAwake_.clear();
        for (auto& r : batch)
            if (Component* c = r.Get()) CallAwakeAndEnable(c);
    }
}

void Engine::RunStarts() {
    // Repeats until the queue stays empty, so a component enabled from another's Start is started
    // in the same pass, before this frame's physics and updates.
    while (!toStart_.empty()) {
        auto batch = std::move(toStart_);
        toStart_.clear();
        for (auto& r : batch) {
            Component* c = r.Get();
            // An entry whose component is switched off by now is dropped. Since started_ stays
            // false, enabling it again puts it back in the queue.
            if (!c || c->started_ || c->destroyPending_ || !c->IsActiveAndEnabled()) continue;
            c->started_ = true;
            // A component joins the hook lists once, here, so hooks run in start order. Disabling
            // does not take it out; RunHooks checks its state at each call.
            if (c->hooks_ & kUpdate) updates_.items.emplace_back(c);
            if (c->hooks_ & kFixedUpdate) fixedUpdates_.items.emplace_back(c);
            if (c->hooks_ & kLateUpdate) lateUpdates_.items.emplace_back(c);
            c->Start();
        }
    }
}

void Engine::RunHooks(HookList& list, uint8_t, void (Component::*hook)()) {
    size_t n = list.items.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list.items[i].Get();
        if (!c) {
            // Dead entries are only noted here and erased after the loop, so indexes do not shift
            // while hooks run.
            list.dirty = true;
            continue;
        }
        if (!c->destroyPending_ && c->enabled_ && c->enabledCalled_ && c->object_->ActiveInHierarchy())
            (c->*hook)();
    }
    if (list.dirty) {
        std::erase_if(list.items, [](const Ref<Component>& r) { return !r; });
        list.dirty = false;
    }
}

void Engine::ForEachComponent(const std::function<void(Component*)>& fn) {
    // AllObjects returns a copy, so `fn` may create objects; the new ones are not visited in this
    // pass.
    for (Object* o : AllObjects()) {
        if (!o->ActiveInHierarchy()) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->enabledCalled_ && !c->destroyPending_) fn(c);
        }
    }
}

// ---------------------------------------------------------------- destruction

void Engine::DestroyTree(Object* o) {
    // Runs the final hooks and marks everything dead but frees nothing; the caller drops the
    // owning pointers afterwards. Children go first, so a parent's OnDestroy comes after those of
    // its children.
    o->destroying_ = true;
    for (size_t i = 0; i < o->children_.size(); ++i) DestroyTree(o->children_[i].get());
    for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (!c->Alive()) continue;
        DisableComponent(c);
        // A component that never ran Awake gets no OnDestroy either.
        if (c->awoken_) c->OnDestroy();
        scheduler_->StopOwnedBy(c);
        // This second owner tag is the one Component::Invoke starts its delayed calls under, so
        // both kinds of routine end here.
        scheduler_->StopOwnedBy(reinterpret_cast<const char*>(c) + 1);
        c->Kill();
    }
    o->Kill();
    Unregister(o);
}

void Engine::DestroyNow(Object* o) {
    DestroyTree(o);
    auto& list = o->parent_ ? o->parent_->children_ : o->scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& u) { return u.get() == o; });
    if (it != list.end()) {
        auto dying = std::move(*it);  // freed at the end of this scope, after it left the tree
        list.erase(it);
    }
}

void Engine::DestroyComponentNow(Component* c) {
    Object* o = c->object_;
    DisableComponent(c);
    if (c->awoken_) c->OnDestroy();
    scheduler_->StopOwnedBy(c);
    scheduler_->StopOwnedBy(reinterpret_cast<const char*>(c) + 1);
    c->Kill();
    auto& comps = o->components_;
    auto it = std::find_if(comps.begin(), comps.end(), [&](auto& u) { return u.get() == c; });
    if (it != comps.end()) {
        // The component is already marked dead but still in memory, so it can be asked whether it
        // counted among the object's drawables.
        if (c->AsDrawable()) --o->drawables_;
        auto dying = std::move(*it);
        comps.erase(it);
    }
}

void Engine::FlushDestruction() {
    double now = clock_.Time();
    for (auto& d : delayedDestroy_)
        if (d.target && now >= d.at) Destroy(d.target.Get());
    // Drops the entries just queued together with those whose target was destroyed some other way.
    std::erase_if(delayedDestroy_,
                  [&](const DelayedDestroy& d) { return !d.target || d.target->destroying_; });
    // OnDisable and OnDestroy can ask for more destruction, so this runs until both queues are
    // empty. Each queue is moved out before it is walked, which leaves the member free to take new
    // requests.
    while (!toDestroy_.empty() || !componentsToDestroy_.empty()) {
        auto comps = std::move(componentsToDestroy_);
        componentsToDestroy_.clear();
        for (auto& r : comps)
            if (Component* c = r.Get()) DestroyComponentNow(c);
        auto objs = std::move(toDestroy_);
        toDestroy_.clear();
        for (auto& r : objs)
            if (Object* o = r.Get()) DestroyNow(o);
    }
}

// ---------------------------------------------------------------- scenes and templates

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

void Engine::RegisterTemplate(std::string name, TemplateBuilder builder) {
    templates_[std::move(name)] = std::move(builder);
}

Scene* Engine::GetScene(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

std::vector<Scene*> Engine::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

bool Engine::LoadScene(const std::string& name, LoadMode mode) {
    if (!HasScene(name)) {
        Log::Error("Scene \"{}\" is not registered; the load is ignored.", name);
        return false;
    }
    if (inFrame_) {
        // During a frame the load waits for the end of it, because hooks of the old scene may
        // still be running. The null operation marks the entry as a plain load for
        // RunPendingLoads.
        pendingLoads_.push_back({name, mode, nullptr, 0, false});
        return true;
    }
    DoLoad(name, mode);
    return true;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name, LoadMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    if (!HasScene(name)) {
        Log::Error("Scene \"{}\" is not registered; the load is ignored.", name);
        op->done = true;
        return op;
    }
    // Asked for in frame 10, the load runs in frame 11 at the earliest, before that frame's
    // starts.
    pendingLoads_.push_back({name, mode, op, clock_.FrameCount() + 1, false});
    return op;
}

std::shared_ptr<AsyncOperation> Engine::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    pendingLoads_.push_back({name, LoadMode::Additive, op, clock_.FrameCount() + 1, true});
    return op;
}

void Engine::RunPendingLoads(bool endOfFrame) {
    std::vector<PendingLoad> due, keep;
    for (auto& p : pendingLoads_) {
        bool isAsync = p.op != nullptr;
        // Plain loads run in the pass at the end of the frame, operations in the early pass once
        // their frame has come.
        bool ready = endOfFrame ? !isAsync : (isAsync && clock_.FrameCount() >= p.notBeforeFrame);
        (ready ? due : keep).push_back(std::move(p));
    }
    // Stored back before anything runs, so requests made by a builder or a hook join the queue for
    // a later pass.
    pendingLoads_ = std::move(keep);
    for (auto& p : due) {
        if (p.unload) {
            if (Scene* s = GetScene(p.name)) DoUnload(s);
        } else {
            DoLoad(p.name, p.mode);
        }
        // An unload of a name that is not loaded does nothing, yet still counts as done, so
        // whoever waits on it gets on.
        if (p.op) p.op->done = true;
    }
}

void Engine::DoUnload(Scene* s) {
    for (size_t i = 0; i < s->roots_.size(); ++i) DestroyTree(s->roots_[i].get());
    for (auto& sub : subsystems_) (void)sub;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& u) { return u.get() == s; });
    if (it == scenes_.end()) return;
    // Keeps the scene alive after it left the list, so that sceneUnloaded listeners can still read
    // it.
    auto dying = std::move(*it);
    scenes_.erase(it);
    if (active_ == s) active_ = scenes_.empty() ? nullptr : scenes_.back().get();
    // The last scene is gone, so a new unnamed one takes over; active_ must not stay null because
    // CreateObject uses it unchecked.
    if (!active_) {
        auto main = std::make_unique<Scene>(*this, "");
        main->loaded_ = true;
        active_ = main.get();
        scenes_.push_back(std::move(main));
    }
    dying->loaded_ = false;
    sceneUnloaded.Invoke(*dying);
}

void Engine::DoLoad(const std::string& name, LoadMode mode) {
    if (mode == LoadMode::Single) {
        // The old scenes leave the list before their hooks run, so GetScene no longer finds them.
        // They are freed at the end of this block, after every sceneUnloaded call.
        auto old = std::move(scenes_);
        scenes_.clear();
        for (auto& s : old)
            for (size_t i = 0; i < s->roots_.size(); ++i) DestroyTree(s->roots_[i].get());
        for (auto& s : old) {
            s->loaded_ = false;
            sceneUnloaded.Invoke(*s);
        }
    }
    auto scene = std::make_unique<Scene>(*this, name);
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    Scene* previous = active_;
    // Made active before the builder runs, so that parentless objects it creates land in the new
    // scene.
    active_ = raw;
    BeginBuild();
    builders_[name](*this, *raw);
    EndBuild();
    raw->loaded_ = true;
    // An additive load hands the active place back to the scene that had it. The mode has to be
    // tested first: after a single load `previous` points at a scene already freed.
    if (mode == LoadMode::Additive && previous && GetScene(previous->name_) == previous) active_ = previous;
    sceneLoaded.Invoke(*raw, mode);
}

Object* Engine::Instantiate(const std::string& name, Vec2 position, float rotation, Object* parent) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        Log::Error("Template \"{}\" is not registered; nothing is created.", name);
        return nullptr;
    }
    BeginBuild();
    Object* o = it->second(*this, parent);
    if (o) {
        // Placed while the build is still open, so Awake already sees the final position and
        // rotation.
        o->SetPosition(position);
        o->SetRotation(rotation);
    }
    EndBuild();
    return o;
}

// ---------------------------------------------------------------- application events

namespace {
// How long the save before going to the background or quitting waits for another program's lock: no
// frame is waiting then, and the system may end the process before the next chance to save.
constexpr std::chrono::milliseconds kLastSaveWait{500};
}  // namespace

void Engine::Pause(bool paused) {
    ForEachComponent([&](Component* c) { c->OnApplicationPause(paused); });
    // Saved after the hooks, so that what components write on pausing is included.
    if (paused) store_->SaveWaiting(kLastSaveWait);
}

void Engine::Focus(bool focused) {
    ForEachComponent([&](Component* c) { c->OnApplicationFocus(focused); });
}

void Engine::Quit() {
    if (quitRequested_) return;
    ForEachComponent([&](Component* c) { c->OnApplicationQuit(); });
    store_->SaveWaiting(kLastSaveWait);
    quitRequested_ = true;
}

void Engine::PostToMainThread(std::function<void()> fn) {
    std::lock_guard lock(mainQueueMutex_);
    mainQueue_.push_back(std::move(fn));
}

void Engine::RunMainThreadQueue() {
    std::vector<std::function<void()>> jobs;
    {
        // The lock covers only the swap. A job can then post another without blocking on the
        // mutex, and that one runs in the next frame.
        std::lock_guard lock(mainQueueMutex_);
        jobs.swap(mainQueue_);
    }
    for (auto& j : jobs) j();
}

// ---------------------------------------------------------------- the frame

double Engine::SecondsUntilTimedChange() const {
    // A running tween changes something every frame, so there is no time to wait.
    if (tweens_.Count() > 0) return 0;
    double soonest = scheduler_->SecondsUntilTimedWake();
    float scale = clock_.TimeScale();
    for (const DelayedDestroy& d : delayedDestroy_)
        if (d.target && scale > 0) soonest = std::min(soonest, std::max(0.0, (d.at - clock_.Time()) / scale));
    return soonest;
}

void Engine::RunFixedSteps() {
    while (clock_.NextFixedStep()) {
        // While this is set DeltaTime() returns the fixed step, for the hooks as well as for the
        // routines resumed after the step.
        clock_.SetInFixedStep(true);
        RunHooks(fixedUpdates_, kFixedUpdate, &Component::FixedUpdate);
        for (auto& s : subsystems_) s->FixedStep(*this, static_cast<float>(Clock::kFixedStep));
        scheduler_->BeginPhysicsStep();
        scheduler_->ResumePhysicsStepWaits();
        clock_.SetInFixedStep(false);
    }
}

void Engine::Frame(double realDelta) {
    // Set for the whole frame; it makes LoadScene queue its work instead of replacing scenes under
    // running hooks.
    inFrame_ = true;
    // 1. clocks
    clock_.BeginFrame(realDelta);
    scheduler_->BeginFrame(clock_.FrameCount());
    // 2. platform events
    for (auto& s : subsystems_) s->PlatformEvents(*this);
    RunMainThreadQueue();
    // Runs before the starts, so components of a scene loaded here are started and updated in this
    // same frame.
    RunPendingLoads(false);
    // 3. starts
    RunStarts();
    // 4. physics steps
    RunFixedSteps();
    // 5. updates, routines, tweens
    RunHooks(updates_, kUpdate, &Component::Update);
    // Routines waiting for a frame go on after every Update and before the tweens and LateUpdate.
    scheduler_->ResumeFrameWaits();
    tweens_.Update(clock_.DeltaTime(), clock_.UnscaledDeltaTime());
    // 6. late updates and streams
    RunHooks(lateUpdates_, kLateUpdate, &Component::LateUpdate);
    for (auto& s : subsystems_) s->LateFrame(*this);
    streams_.Tick();
    // 7. render
    for (auto& s : subsystems_) s->Render(*this);
    // 8. end of frame
    scheduler_->ResumeEndOfFrameWaits();
    // Flushed on both sides of the loads: first what this frame asked for, then what the hooks run
    // by the loads asked for, so that nothing waits for the next frame.
    FlushDestruction();
    RunPendingLoads(true);
    FlushDestruction();
    for (auto& s : subsystems_) s->EndFrame(*this);
    // A save that failed (a lock held by another program, a full disk) is tried again between frames.
    store_->SaveIfDue(std::chrono::steady_clock::now());
    inFrame_ = false;
}

}  // namespace eng
