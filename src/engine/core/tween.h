#pragma once
// Tweens: move, local move or scale an object over a time with an easing curve, then call a completion.
// A tween whose object is destroyed ends silently, without its completion.

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/handle.h"

namespace eng {

class Object;

enum class Ease { Linear, InOutBack, OutBack, InOutQuad, OutQuad, InQuad };

// Eased progress for t in [0, 1].
float Evaluate(Ease ease, float t);

struct TweenState {
    enum class Kind { Move, LocalMove, Scale } kind = Kind::Move;
    Ref<Object> target;
    Vec2 from{}, to{};
    float duration = 0, elapsed = 0, delay = 0;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    bool started = false;
    bool finished = false;
    bool killed = false;
    std::function<void()> onComplete;
};

// A handle to a running tween; setters return the handle for chaining.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> s) : s_(std::move(s)) {}
    Tween& SetEase(Ease e) {
        if (s_) s_->ease = e;
        return *this;
    }
    Tween& SetDelay(float d) {
        if (s_) s_->delay = d;
        return *this;
    }
    // Runs on real (unscaled) time, e.g. for menus while the game is paused.
    Tween& SetUnscaled(bool on = true) {
        if (s_) s_->unscaled = on;
        return *this;
    }
    Tween& OnComplete(std::function<void()> fn) {
        if (s_) s_->onComplete = std::move(fn);
        return *this;
    }
    // Stops the tween where it is; with complete, jumps to the end and calls the completion.
    void Kill(bool complete = false);
    bool Running() const { return s_ && !s_->finished && !s_->killed; }

private:
    std::shared_ptr<TweenState> s_;
};

class TweenManager {
public:
    Tween Move(Object* o, Vec2 to, float duration, Ease ease = Ease::Linear);
    Tween LocalMove(Object* o, Vec2 to, float duration, Ease ease = Ease::Linear);
    Tween Scale(Object* o, Vec2 to, float duration, Ease ease = Ease::Linear);
    // Kills every tween of `o`.
    void KillAll(Object* o);
    // Advances every tween; called by the engine once a frame.
    void Update(float dt, float unscaledDt);
    size_t Count() const { return tweens_.size(); }

private:
    Tween Add(TweenState::Kind kind, Object* o, Vec2 to, float duration, Ease ease);
    std::vector<std::shared_ptr<TweenState>> tweens_;
    std::vector<std::shared_ptr<TweenState>> added_;
};

}  // namespace eng
