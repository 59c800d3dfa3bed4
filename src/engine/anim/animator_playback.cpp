// The Animator's playback: entering states, advancing the playhead, writing the pose and delivering clip
// events. Nothing here allocates once every state has been entered once.
#include <algorithm>
#include <cmath>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"

namespace eng {

namespace {

// Rounds of a looping clip whose events one advance may deliver; a longer jump (a huge frame, a very short
// clip) delivers the events of its last rounds only.
constexpr int64_t kMaxRoundsPerAdvance = 16;

}  // namespace

void Animator::Start() {
    started_ = true;
    int s = requested_ >= 0 ? requested_ : defaultState_;
    requested_ = -1;
    if (s >= 0) Enter(s);
}

void Animator::OnEnable() {
    if (!started_) return;  // the first enable: Start enters the first state
    int s = requested_;
    requested_ = -1;
    if (keepStateOnDisable && s < 0) return;
    if (!keepStateOnDisable)
        for (Param& p : params_) p.value = p.defaultValue;
    if (s < 0) s = defaultState_;
    if (s >= 0) Enter(s);
}

void Animator::Update() {
    if (current_ < 0 || settled_) return;
    const Clock& clock = engine().clock();
    double dt = unscaledTime_ ? clock.UnscaledDeltaTime() : clock.DeltaTime();
    double step = dt * speed_ * states_[current_].speed;
    const AnimationClip* clip = states_[current_].clip.get();
    if (settleAfter > 0 && clip && clip->loop && clip->length > 0 && time_ + step >= settleAfter) {
        // The end of the round under way once settleAfter has been played: a loop ends on the pose it
        // starts with, so coming to rest there shows no jump.
        const double length = clip->length;
        const double end = std::ceil(std::max(time_, static_cast<double>(settleAfter)) / length) * length;
        if (time_ + step >= end) {
            const uint64_t entry = entries_;
            Advance(end - time_);
            if (entries_ == entry) settled_ = true;
            TryTransitions();
            return;
        }
    }
    Advance(step);
    TryTransitions();
}

void Animator::Enter(int state) {
    current_ = state;
    time_ = 0;
    settled_ = false;
    freshEntry_ = true;
    ++entries_;
    State& s = states_[state];
    if (!s.clip) return;
    std::shared_ptr<const AnimationClip> clip = s.clip;  // a write may reach code that replaces the clip
    s.bindings.Bind(*clip, object());
    s.bindings.Apply(*clip, 0);
}

void Animator::Advance(double dt) {
    std::shared_ptr<const AnimationClip> clip = states_[current_].clip;
    bool fresh = freshEntry_;
    freshEntry_ = false;
    if (!clip) return;
    double before = time_;
    double after = before + std::max(0.0, dt);
    if (!clip->loop) after = std::min(after, static_cast<double>(clip->length));
    if (after == before && !fresh) return;  // the playhead did not move: leave the targets alone
    time_ = after;
    uint64_t entry = entries_;
    states_[current_].bindings.Apply(*clip, clip->LocalTime(after));
    if (entries_ != entry) return;  // a write (an object shown) changed the state
    FireEvents(*clip, before, after, fresh);
}

void Animator::FireEvents(const AnimationClip& clip, double from, double to, bool includeFrom) {
    if (clip.events.empty()) return;
    uint64_t entry = entries_;
    auto passes = [&](double at) { return (at > from || (includeFrom && at >= from)) && at <= to; };
    if (!clip.loop) {
        for (const ClipEvent& e : clip.events) {
            if (!passes(e.time)) continue;
            Deliver(e.name);
            if (entries_ != entry) return;  // a listener changed the state: the rest belongs to the old clip
        }
        return;
    }
    double length = clip.length;
    auto first = static_cast<int64_t>(std::floor(from / length));
    auto last = static_cast<int64_t>(std::floor(to / length));
    if (last - first >= kMaxRoundsPerAdvance) {
        first = last - kMaxRoundsPerAdvance + 1;
        from = static_cast<double>(first) * length;
        includeFrom = true;
    }
    for (int64_t round = first; round <= last; ++round) {
        double start = static_cast<double>(round) * length;
        for (const ClipEvent& e : clip.events) {
            double at = start + e.time;
            if (at > to) break;
            if (!passes(at)) continue;
            Deliver(e.name);
            if (entries_ != entry) return;
        }
    }
}

void Animator::Deliver(const std::string& name) {
    Object& o = object();
    // By index: a receiver may add components while it runs.
    for (size_t i = 0; i < o.Components().size(); ++i) {
        Component* c = o.Components()[i].get();
        if (!c->Enabled()) continue;
        if (auto* r = dynamic_cast<AnimationEventReceiver*>(c)) r->OnAnimationEvent(name);
    }
    clipEvent.Invoke(name);
    for (size_t i = 0; i < namedEvents_.size(); ++i)
        if (namedEvents_[i].name == name) namedEvents_[i].event.Invoke();
}

Event<>& Animator::OnEvent(const std::string& name) {
    for (NamedEvent& n : namedEvents_)
        if (n.name == name) return n.event;
    namedEvents_.emplace_back();
    namedEvents_.back().name = name;
    return namedEvents_.back().event;
}

}  // namespace eng
