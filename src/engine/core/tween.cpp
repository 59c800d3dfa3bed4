/*
 * Starts, advances and ends tweens on the position or scale of objects. The Move, LocalMove and
 * Scale calls build a shared TweenState in added_, and Update moves it into tweens_, then delays,
 * eases and writes it frame by frame. The returned Tween handle shares that same state, so Kill
 * and the setters take effect by changing its fields. Ended tweens are just flagged; Update erases
 * them from the list once its loop is over.
 */
#include "engine/core/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"

namespace eng {

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    constexpr float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        // Both Back curves leave [0, 1] on the way: OutBack at t = 0.5 gives 1 - 0.338 + 0.425 =
        // 1.088, and InOutBack at t = 0.25 gives about -0.1. Callers must accept values beyond the
        // end points.
        case Ease::OutBack:
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    }
    return t;
}

namespace {

Vec2 Read(const TweenState& s, Object& o) {
    switch (s.kind) {
        case TweenState::Kind::Move:
            return o.Position();
        case TweenState::Kind::LocalMove:
            return o.LocalPosition();
        case TweenState::Kind::Scale:
            return o.LocalScale();
    }
    return {};
}

void Write(const TweenState& s, Object& o, Vec2 v) {
    switch (s.kind) {
        case TweenState::Kind::Move:
            o.SetPosition(v);
            break;
        case TweenState::Kind::LocalMove:
            o.SetLocalPosition(v);
            break;
        case TweenState::Kind::Scale:
            o.SetLocalScale(v);
            break;
    }
}

}  // namespace

void Tween::Kill(bool complete) {
    if (!s_ || s_->finished || s_->killed) return;
    if (complete) {
        if (Object* o = s_->target.Get()) Write(*s_, *o, s_->to);
        s_->finished = true;
        if (s_->onComplete) {
            // The state is marked finished and the callback moved to a local first, so a callback
            // that kills this same tween returns early and cannot run itself twice.
            auto fn = std::move(s_->onComplete);
            fn();
        }
    } else {
        s_->killed = true;
    }
}

Tween TweenManager::Add(TweenState::Kind kind, Object* o, Vec2 to, float duration, Ease ease) {
    auto s = std::make_shared<TweenState>();
    s->kind = kind;
    s->target = Ref<Object>(o);
    s->to = to;
    // A negative duration becomes 0, which Update treats as complete on its first step.
    s->duration = std::max(0.0f, duration);
    s->ease = ease;
    added_.push_back(s);
    return Tween(s);
}

Tween TweenManager::Move(Object* o, Vec2 to, float d, Ease e) {
    return Add(TweenState::Kind::Move, o, to, d, e);
}
Tween TweenManager::LocalMove(Object* o, Vec2 to, float d, Ease e) {
    return Add(TweenState::Kind::LocalMove, o, to, d, e);
}
Tween TweenManager::Scale(Object* o, Vec2 to, float d, Ease e) {
    return Add(TweenState::Kind::Scale, o, to, d, e);
}

void TweenManager::KillAll(Object* o) {
    // A tween made since the last Update is still in added_, so both lists are searched. Entries
    // are flagged, not erased, which keeps a call from a completion from disturbing Update's loop.
    for (auto* list : {&tweens_, &added_})
        for (auto& s : *list)
            if (s->target.Get() == o) s->killed = true;
}

void TweenManager::Update(float dt, float unscaledDt) {
    // Tweens started by a completion land in added_ and join here on the next Update, so tweens_
    // does not grow while the loop below walks it.
    for (auto& s : added_) tweens_.push_back(s);
    added_.clear();
    for (size_t i = 0; i < tweens_.size(); ++i) {
        auto s = tweens_[i];
        if (s->finished || s->killed) continue;
        Object* o = s->target.Get();
        if (!o) {
            s->killed = true;
            continue;
        }
        float step = s->unscaled ? unscaledDt : dt;
        if (s->delay > 0) {
            s->delay -= step;
            if (s->delay > 0) continue;
            // The time left over after the delay goes into the motion: a delay of 0.1 with a step
            // of 0.25 leaves -0.15, so the tween advances 0.15 in this frame.
            step = -s->delay;
            s->delay = 0;
        }
        if (!s->started) {
            s->from = Read(*s, *o);  // tweens start from wherever the object is when they begin
            s->started = true;
        }
        s->elapsed += step;
        // Zero duration goes straight to t = 1, which also avoids dividing by zero.
        float t = s->duration > 0 ? std::min(1.0f, s->elapsed / s->duration) : 1.0f;
        float k = Evaluate(s->ease, t);
        Write(*s, *o, Vec2::Lerp(s->from, s->to, k));
        if (t >= 1.0f) {
            // Sets the exact target, so that rounding in the interpolation leaves no small error
            // behind.
            Write(*s, *o, s->to);
            s->finished = true;
            if (s->onComplete) {
                auto fn = std::move(s->onComplete);
                fn();
            }
        }
    }
    std::erase_if(tweens_, [](auto& s) { return s->finished || s->killed; });
}

}  // namespace eng
