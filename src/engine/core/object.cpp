/*
 * Implements the object tree: an object is owned by its parent's child list or, without a parent,
 * by its scene's root list. World position, rotation, scale and effective active state are not
 * cached but worked out by walking up the parents, so moving a parent needs no update of its
 * children. Changes of effective active state travel down the subtree and are reported to the
 * engine for each object affected, as are tag changes and new components.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/engine.h"

namespace eng {

Object::Object(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {
    id_ = engine.NextObjectId();
}

Object::~Object() = default;

void Object::SetTag(std::string t) {
    if (t == tag_) return;
    // The index is keyed by tag, so the entry has to go while tag_ still holds the old key.
    if (registered_) engine_->UnindexTag(this);
    tag_ = std::move(t);
    if (registered_) engine_->IndexTag(this);
}

void Object::SetLayer(int layer) {
    // Out-of-range layers are ignored silently. Children keep their own layer.
    if (layer < 0 || layer >= Layers::kMax || layer == layer_) return;
    layer_ = layer;
    for (auto& c : components_) c->OnLayerChanged();
}

void Object::SetLayer(std::string_view layerName) {
    int l = engine_->layers().NameToLayer(layerName);
    if (l < 0) {
        Log::Error("Unknown layer \"{}\" for object \"{}\"; define it before use.", layerName, name_);
        return;
    }
    SetLayer(l);
}

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void Object::SetActive(bool on) {
    if (on == activeSelf_) return;
    // Under an inactive parent both values are false, so only the flag changes and nothing is
    // reported.
    bool wasActive = ActiveInHierarchy();
    activeSelf_ = on;
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) ActivationChanged(nowActive);
}

void Object::ActivationChanged(bool nowActive) {
    // Children first on deactivation, parent first on activation, as a reader of the tree would expect.
    if (nowActive) {
        engine_->OnActivationChanged(this, true);
        // Indexing with a fresh size each turn tolerates children added by hooks. Children
        // switched off themselves are skipped, as their effective state did not change.
        for (size_t i = 0; i < children_.size(); ++i)
            if (children_[i]->activeSelf_) children_[i]->ActivationChanged(true);
    } else {
        for (size_t i = 0; i < children_.size(); ++i)
            if (children_[i]->activeSelf_) children_[i]->ActivationChanged(false);
        engine_->OnActivationChanged(this, false);
    }
}

Vec2 Object::Position() const {
    return parent_ ? parent_->TransformPoint(localPos_) : localPos_;
}

void Object::SetPosition(Vec2 world) {
    localPos_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Object::Rotation() const {
    return parent_ ? parent_->Rotation() + localRot_ : localRot_;
}

void Object::SetRotation(float worldDeg) {
    // Under a parent at 90 degrees, a world angle of 30 is stored as -60.
    localRot_ = parent_ ? worldDeg - parent_->Rotation() : worldDeg;
}

Vec2 Object::LossyScale() const {
    Vec2 s = localScale_;
    // Multiplies per axis and ignores rotation, so it is inexact when a rotated object sits under
    // a non-uniform scale.
    for (const Object* p = parent_; p; p = p->parent_) s = {s.x * p->localScale_.x, s.y * p->localScale_.y};
    return s;
}

Vec2 Object::TransformPoint(Vec2 local) const {
    // Scale, then rotate, then move: (1, 0) with scale 2, rotation 180 and position (5, 0) becomes
    // (2, 0), (-2, 0), (3, 0).
    Vec2 p{local.x * localScale_.x, local.y * localScale_.y};
    if (localRot_ != 0) p = p.Rotated(localRot_);
    p += localPos_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec2 Object::InverseTransformPoint(Vec2 world) const {
    // Undoes TransformPoint in reverse, starting from the outermost ancestor. An axis with zero
    // scale cannot be inverted and yields 0.
    Vec2 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p -= localPos_;
    if (localRot_ != 0) p = p.Rotated(-localRot_);
    return {localScale_.x != 0 ? p.x / localScale_.x : 0, localScale_.y != 0 ? p.y / localScale_.y : 0};
}

void Object::SetParent(Object* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    // A parent inside this subtree would make a cycle of ownership, and the walks up the parents
    // would never end.
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) {
            Log::Error("Cannot parent \"{}\" under its own descendant \"{}\".", name_, parent->name_);
            return;
        }
    // These depend on the old parent chain, so they are read before parent_ changes.
    Vec2 worldPos = Position();
    float worldRot = Rotation();
    Vec2 worldScale = LossyScale();
    bool wasActive = ActiveInHierarchy();

    // Take ownership out of the old place.
    std::unique_ptr<Object> self;
    auto take = [&](std::vector<std::unique_ptr<Object>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& u) { return u.get() == this; });
        if (it != list.end()) {
            // Ownership moves out before the erase, which would otherwise delete this object.
            self = std::move(*it);
            list.erase(it);
        }
    };
    if (parent_)
        take(parent_->children_);
    else if (scene_)
        take(scene_->roots_);
    if (!self) return;

    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(self));
        // Descendants store their scene too, so the whole subtree is updated. An object that
        // becomes a root stays in its current scene.
        if (parent->scene_ != scene_) {
            std::vector<Object*> stack{this};
            while (!stack.empty()) {
                Object* o = stack.back();
                stack.pop_back();
                o->scene_ = parent->scene_;
                for (auto& c : o->children_) stack.push_back(c.get());
            }
        }
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec2 ps = parent ? parent->LossyScale() : Vec2{1, 1};
        // World scale 6 under a parent of scale 2 gives local 3; a zero parent scale falls back to
        // the world scale.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                       ps.y != 0 ? worldScale.y / ps.y : worldScale.y};
    }
    bool nowActive = ActiveInHierarchy();
    // Runs last, so hooks see the new parent and transform.
    if (wasActive != nowActive && activeSelf_) ActivationChanged(nowActive);
}

Object* Object::Find(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        // Takes the first live match at each level without backtracking: "A/B" fails if the first
        // "A" has no "B", even when a second one does. An empty path returns this object.
        for (auto& c : cur->children_)
            if (c->name_ == part && !c->destroying_) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<Object*>(cur);
}

void Object::SetSiblingIndex(size_t index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& u) { return u.get() == this; });
    if (it == list.end()) return;
    auto self = std::move(*it);
    list.erase(it);
    // Clamped after the removal: in a list of three, index 5 becomes 2, the last place.
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

size_t Object::SiblingIndex() const {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

Object* Object::CreateChild(std::string name) {
    return engine_->CreateObject(std::move(name), this);
}

void Object::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner is set before the engine is told, because a component reaches its engine through
    // object_.
    raw->object_ = this;
    if (raw->AsDrawable()) ++drawables_;
    components_.push_back(std::move(c));
    engine_->OnComponentAttached(raw);
}

Object* Scene::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->Name() == name && !r->Destroying()) return r.get();
    return nullptr;
}

}  // namespace eng
