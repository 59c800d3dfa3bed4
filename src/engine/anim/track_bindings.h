#pragma once
// Internal to the Animator: the objects and components one clip's tracks write to, resolved when a state
// is entered and checked (through weak handles) every time they are written.

#include <string>
#include <vector>

#include "engine/anim/anim_targets.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/handle.h"

namespace eng {

class Object;
class SpriteRenderer;
class TextRenderer;

// A colour slot: exactly one of the pointers is set, each valid while `owner` is alive.
struct ColorSlot {
    Ref<Component> owner;
    ColorTarget* target = nullptr;
    SpriteRenderer* sprite = nullptr;
    TextRenderer* text = nullptr;

    bool Alive() const { return static_cast<bool>(owner); }
    Color Read() const;
    void Write(Color c) const;
};

// A sprite slot: one of the pointers is set, valid while `owner` is alive.
struct SpriteSlot {
    Ref<Component> owner;
    SpriteTarget* target = nullptr;
    SpriteRenderer* sprite = nullptr;
    int shownKey = -1;  // the key last written since the state was entered

    bool Alive() const { return static_cast<bool>(owner); }
    void Write(const std::string& art) const;
};

// An active-flag slot: the target object and the key last written since the state was entered.
struct ActiveSlot {
    Ref<Object> object;
    int shownKey = -1;
};

// The resolved targets of one clip, one entry per track in the clip's order.
struct ClipBindings {
    std::vector<Ref<Object>> floats;
    std::vector<ColorSlot> colors;
    std::vector<SpriteSlot> sprites;
    std::vector<ActiveSlot> actives;

    // Resolves every track of `clip` below `root`. A missing path or component is logged and leaves its
    // slot empty, so that track is skipped. Reuses the vectors' storage when a state is entered again.
    void Bind(const AnimationClip& clip, Object& root);
    // Writes the pose of `clip` at clip time `t` into every live target: transforms and colours always,
    // sprites and active flags only when their current key changed since Bind.
    void Apply(const AnimationClip& clip, float t);
};

}  // namespace eng
