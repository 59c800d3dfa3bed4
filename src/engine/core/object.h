#pragma once
// Scene objects: a name, a tag, a layer, an active flag, a transform and a list of components.
// The scene owns root objects; an object owns its children and its components. Everything else refers to
// objects through Ref<Object>.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {

class Scene;
class Engine;

class Object : public Tracked {
public:
    // The tag every object starts with.
    static constexpr std::string_view kUntagged = "Untagged";

    Object(Engine& engine, std::string name);
    ~Object() override;

    // ---- identity ----
    const std::string& Name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& Tag() const { return tag_; }
    // Changes the tag; FindWithTag sees the change at once.
    void SetTag(std::string t);
    // Physics layer index (see Engine::Layers). Changing it tells every component (colliders re-filter).
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    // Sets the layer by name; an unknown name logs an error and leaves the layer unchanged.
    void SetLayer(std::string_view layerName);
    uint64_t Id() const { return id_; }
    Engine& engine() const { return *engine_; }
    Scene* GetScene() const { return scene_; }

    // ---- activity ----
    bool ActiveSelf() const { return activeSelf_; }
    // Active and every ancestor active.
    bool ActiveInHierarchy() const;
    // Showing and hiding: deactivating disables the components of the whole subtree and stops its routines.
    void SetActive(bool on);
    // Destruction was asked for and will happen at the end of the frame.
    bool Destroying() const { return destroying_; }

    // ---- transform (world units are metres, angles degrees counter-clockwise) ----
    Vec2 LocalPosition() const { return localPos_; }
    void SetLocalPosition(Vec2 p) { localPos_ = p; }
    float LocalRotation() const { return localRot_; }
    void SetLocalRotation(float deg) { localRot_ = deg; }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 s) { localScale_ = s; }
    void SetLocalScale(float s) { localScale_ = {s, s}; }
    Vec2 Position() const;
    void SetPosition(Vec2 world);
    float Rotation() const;
    void SetRotation(float worldDeg);
    // The product of the scales of this object and its ancestors.
    Vec2 LossyScale() const;
    // Local point of this object to world space, and back.
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    void Translate(Vec2 d) { SetPosition(Position() + d); }

    // ---- hierarchy ----
    Object* Parent() const { return parent_; }
    // Re-parents this object (nullptr makes it a root of its scene). With keepWorld the world position,
    // rotation and scale stay as they are. Parenting under a descendant is refused.
    void SetParent(Object* parent, bool keepWorld = true);
    const std::vector<std::unique_ptr<Object>>& ChildrenOwned() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    Object* Child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    // Child by path "Image/KliszaAnimowana" (inactive children included); nullptr when missing.
    Object* Find(std::string_view path) const;
    // Moves this object to position `index` among its siblings (draw order of widgets).
    void SetSiblingIndex(size_t index);
    size_t SiblingIndex() const;
    // Makes a child object.
    Object* CreateChild(std::string name);

    // ---- components ----
    // Adds a component constructed from `args`. Its Awake runs now (or at the end of the current build).
    template <typename T, typename... A>
    T* Add(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        raw->hooks_ = ComponentHookBits<T>();
        AttachComponent(std::move(c));
        return raw;
    }
    // First component of type T on this object, or nullptr. A final class is found by its exact type.
    template <typename T>
    T* Get() const {
        if constexpr (std::is_final_v<T>) {
            return GetFinal<T>();
        } else {
            for (const auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
            return nullptr;
        }
    }
    // The same for a final component class: it compares the exact type instead of walking each
    // component's class hierarchy, which is what makes Get slow in hot loops.
    template <typename T>
    T* GetFinal() const {
        static_assert(std::is_final_v<T>, "GetFinal needs a final class; use Get");
        // The type's own record first (one pointer compare each); a copy of it from another library
        // compares equal only by name.
        for (const auto& c : components_) {
            const Component& component = *c;
            if (&typeid(component) == &typeid(T) && !c->destroyPending_) return static_cast<T*>(c.get());
        }
        for (const auto& c : components_) {
            const Component& component = *c;
            if (typeid(component) == typeid(T) && !c->destroyPending_) return static_cast<T*>(c.get());
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetAll() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
        return out;
    }
    // First T on this object or its descendants (depth first); inactive ones only when asked.
    template <typename T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = Get<T>()) return t;
        for (const auto& ch : children_)
            if (auto* t = ch->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
        for (const auto& ch : children_) ch->GetAllInChildren(out, includeInactive);
    }
    template <typename T>
    T* GetInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->Get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // How many of the components are drawables (the renderer skips objects with none).
    size_t DrawableCount() const { return drawables_; }

private:
    friend class Engine;
    friend class Scene;
    friend class Component;
    void AttachComponent(std::unique_ptr<Component> c);
    void ActivationChanged(bool nowActive);

    Engine* engine_;
    Scene* scene_ = nullptr;
    Object* parent_ = nullptr;
    std::string name_;
    std::string tag_{kUntagged};
    int layer_ = 0;
    uint64_t id_ = 0;
    size_t registrySlot_ = 0;  // index in the engine's object list
    bool registered_ = false;
    bool activeSelf_ = true;
    bool destroying_ = false;
    Vec2 localPos_{};
    float localRot_ = 0;
    Vec2 localScale_{1, 1};
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    size_t drawables_ = 0;  // components that are drawables
};

}  // namespace eng
