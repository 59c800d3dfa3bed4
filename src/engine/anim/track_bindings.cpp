/*
 * Connects a clip's tracks to live objects and writes sampled values into them. Bind looks up
 * paths and components once and fills slot lists that run parallel to the clip's track lists.
 * Apply walks both by the same index, so it must be given the clip that was last bound. Slots that
 * are empty or whose object has died are passed over. Sprite and active slots also remember the
 * last key written, which Bind clears so that entering a state again writes it afresh.
 */
#include "engine/anim/track_bindings.h"

#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace eng {

Color ColorSlot::Read() const {
    // The pointers are raw, so callers check Alive first. White is returned only for a slot with
    // no pointer set.
    if (target) return target->AnimatedColor();
    if (sprite) return sprite->color;
    if (text) return text->style.color;
    return Color::White();
}

void ColorSlot::Write(Color c) const {
    if (target)
        target->SetAnimatedColor(c);
    else if (sprite)
        sprite->color = c;
    else if (text)
        text->style.color = c;
}

void SpriteSlot::Write(const std::string& art) const {
    if (target)
        target->SetAnimatedSprite(art);
    else if (sprite && sprite->art != art)
        sprite->art = art;
}

namespace {

Object* Resolve(Object& root, const AnimationClip& clip, const std::string& path) {
    if (path.empty()) return &root;
    Object* o = root.Find(path);
    if (!o)
        Log::Error(
            "Animator on '{}': clip '{}' animates '{}', which is not a child of it; that track is skipped. "
            "Check the path (child names separated by '/').",
            root.Name(), clip.name, path);
    return o;
}

ColorSlot FindColor(Object& o) {
    ColorSlot s;
    // The order decides which component wins: on an object with both a ColorTarget and a
    // SpriteRenderer, the tint goes through the target and the renderer is not written directly.
    if (auto* t = o.Get<ColorTarget>()) {
        s.target = t;
        // The cast reaches the Component behind the target interface, because the weak handle
        // tracks a Component and Alive looks at nothing but that handle.
        s.owner = dynamic_cast<Component*>(t);
    } else if (auto* sr = o.Get<SpriteRenderer>()) {
        s.sprite = sr;
        s.owner = sr;
    } else if (auto* tr = o.Get<TextRenderer>()) {
        s.text = tr;
        s.owner = tr;
    }
    return s;
}

SpriteSlot FindSprite(Object& o) {
    SpriteSlot s;
    if (auto* t = o.Get<SpriteTarget>()) {
        s.target = t;
        s.owner = dynamic_cast<Component*>(t);
    } else if (auto* sr = o.Get<SpriteRenderer>()) {
        s.sprite = sr;
        s.owner = sr;
    }
    return s;
}

void ApplyChannel(Object& o, TransformChannel ch, float v) {
    // Each position or scale channel reads the other axis back and passes it on unchanged, so
    // separate X and Y tracks on one object combine instead of erasing each other.
    switch (ch) {
        case TransformChannel::PositionX:
            o.SetLocalPosition({v, o.LocalPosition().y});
            break;
        case TransformChannel::PositionY:
            o.SetLocalPosition({o.LocalPosition().x, v});
            break;
        case TransformChannel::Rotation:
            o.SetLocalRotation(v);
            break;
        case TransformChannel::ScaleX:
            o.SetLocalScale(Vec2{v, o.LocalScale().y});
            break;
        case TransformChannel::ScaleY:
            o.SetLocalScale(Vec2{o.LocalScale().x, v});
            break;
    }
}

}  // namespace

void ClipBindings::Bind(const AnimationClip& clip, Object& root) {
    floats.resize(clip.floats.size());
    for (size_t i = 0; i < clip.floats.size(); ++i) floats[i] = Resolve(root, clip, clip.floats[i].path);

    colors.resize(clip.colors.size());
    for (size_t i = 0; i < clip.colors.size(); ++i) {
        // resize keeps old entries, so without this reset a path that fails to resolve would leave
        // the slot on the previous binding's component.
        colors[i] = ColorSlot{};
        if (Object* o = Resolve(root, clip, clip.colors[i].path)) {
            colors[i] = FindColor(*o);
            if (!colors[i].Alive())
                Log::Error(
                    "Animator on '{}': clip '{}' tints '{}', which has no SpriteRenderer, TextRenderer or "
                    "colour target; add one or a ColorBinding.",
                    root.Name(), clip.name, o->Name());
        }
    }

    sprites.resize(clip.sprites.size());
    for (size_t i = 0; i < clip.sprites.size(); ++i) {
        sprites[i] = SpriteSlot{};
        if (Object* o = Resolve(root, clip, clip.sprites[i].path)) {
            sprites[i] = FindSprite(*o);
            if (!sprites[i].Alive())
                Log::Error(
                    "Animator on '{}': clip '{}' switches the art of '{}', which has no SpriteRenderer or "
                    "sprite target; add one or a SpriteBinding.",
                    root.Name(), clip.name, o->Name());
        }
    }

    actives.resize(clip.actives.size());
    // No key index equals -1, so the first Apply that finds a current key writes it.
    for (size_t i = 0; i < clip.actives.size(); ++i)
        actives[i] = ActiveSlot{Resolve(root, clip, clip.actives[i].path), -1};
}

// Writes may run user code (colour bindings, OnEnable of a shown object) that re-enters the animator, so
// the loops go by index and re-check their bounds, and no slot reference is used after a write.
void ClipBindings::Apply(const AnimationClip& clip, float t) {
    for (size_t i = 0; i < floats.size() && i < clip.floats.size(); ++i)
        if (Object* o = floats[i].Get())
            ApplyChannel(*o, clip.floats[i].channel, SampleFloat(clip.floats[i].keys, t));

    for (size_t i = 0; i < colors.size() && i < clip.colors.size(); ++i) {
        if (!colors[i].Alive()) continue;
        Color c = SampleColor(clip.colors[i].keys, t);
        // An alpha-only track takes just the alpha from its keys: a red target at key alpha 0.5
        // stays red and becomes half transparent.
        if (clip.colors[i].alphaOnly) c = colors[i].Read().WithAlpha(c.a);
        // Read may call into a ColorTarget, which can rebind the slots or destroy the owner, so
        // both conditions are tested a second time.
        if (i < colors.size() && colors[i].Alive()) colors[i].Write(c);
    }

    for (size_t i = 0; i < sprites.size() && i < clip.sprites.size(); ++i) {
        int k = StepIndex(clip.sprites[i].keys, t);
        if (k < 0 || k == sprites[i].shownKey || !sprites[i].Alive()) continue;
        // The key is recorded before the write, so a nested Apply started by the write sees it as
        // already shown and does not write it again.
        sprites[i].shownKey = k;
        sprites[i].Write(clip.sprites[i].keys[k].art);
    }

    for (size_t i = 0; i < actives.size() && i < clip.actives.size(); ++i) {
        int k = StepIndex(clip.actives[i].keys, t);
        if (k < 0 || k == actives[i].shownKey) continue;
        // A dead object is skipped before shownKey changes, and the local pointer means the slot
        // is not needed once SetActive has started running other code.
        Object* o = actives[i].object.Get();
        if (!o) continue;
        actives[i].shownKey = k;
        o->SetActive(clip.actives[i].keys[k].active);
    }
}

}  // namespace eng
