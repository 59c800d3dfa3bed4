#pragma once
// What colour and sprite tracks write to. On the target object an animator takes the first component that
// is a ColorTarget (SpriteTarget for sprite tracks); when there is none, the first SpriteRenderer; for
// colour tracks, failing that, the first TextRenderer (its text colour).
//
// A widget type makes itself animatable by also deriving from ColorTarget / SpriteTarget. For a component
// type that cannot be changed, add a ColorBinding / SpriteBinding component to the same object with
// functions that read and write its colour, or write its art.

#include <functional>
#include <string>

#include "engine/base/math.h"
#include "engine/core/component.h"

namespace eng {

// A component whose colour (RGBA, 0..1) an animation may drive. Implemented next to Component by
// multiple inheritance; the animator calls it only while the component is alive.
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color AnimatedColor() const = 0;
    virtual void SetAnimatedColor(Color c) = 0;
};

// A component whose picture (an art name) an animation may switch. The animator sets the art when the
// playhead reaches a new key (and when a state is entered), not every frame.
class SpriteTarget {
public:
    virtual ~SpriteTarget() = default;
    virtual void SetAnimatedSprite(const std::string& art) = 0;
};

// Routes colour tracks through two functions, e.g. to a widget's colour field. The functions are owned by
// the binding; anything they capture must stay valid while the binding's object lives (capture Ref<T>s).
class ColorBinding : public Component, public ColorTarget {
public:
    ColorBinding(std::function<Color()> get, std::function<void(Color)> set)
        : get_(std::move(get)), set_(std::move(set)) {}
    Color AnimatedColor() const override { return get_ ? get_() : Color::White(); }
    void SetAnimatedColor(Color c) override {
        if (set_) set_(c);
    }

private:
    std::function<Color()> get_;
    std::function<void(Color)> set_;
};

// Routes sprite tracks through a function, e.g. to a widget's picture.
class SpriteBinding : public Component, public SpriteTarget {
public:
    explicit SpriteBinding(std::function<void(const std::string&)> set) : set_(std::move(set)) {}
    void SetAnimatedSprite(const std::string& art) override {
        if (set_) set_(art);
    }

private:
    std::function<void(const std::string&)> set_;
};

}  // namespace eng
