// The Animator's set-up, parameters and state machine; playback and events are in animator_playback.cpp.
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/core/object.h"

namespace eng {

namespace {

// Used for log messages only; the last return covers a value outside the enumeration.
const char* KindName(ParamKind k) {
    switch (k) {
        case ParamKind::Trigger:
            return "trigger";
        case ParamKind::Bool:
            return "bool";
        case ParamKind::Int:
            return "int";
    }
    return "?";
}

}  // namespace

// ---- set-up ----

void Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    // The negated comparison also catches NaN, which fails every ordering test.
    if (!(speed >= 0)) {
        Log::Error(
            "Animator on '{}': state '{}' has speed {}; states play at a speed of 0 or more, so 1 is used.",
            object().Name(), name, speed);
        speed = 1;
    }
    // Adding a known name again replaces the clip and speed in place, so the indices kept by
    // transitions and by the default state still point at the same state.
    if (int i = FindState(name); i >= 0) {
        states_[i].clip = std::move(clip);
        states_[i].speed = speed;
        return;
    }
    State s;
    s.name = std::move(name);
    s.clip = std::move(clip);
    s.speed = speed;
    states_.push_back(std::move(s));
    // Without an earlier choice the first state added becomes the default.
    if (defaultState_ < 0) defaultState_ = 0;
}

void Animator::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) {
        Log::Error("Animator on '{}': AddClip was given no clip; nothing is added.", object().Name());
        return;
    }
    // The name is copied out before the call because the order in which arguments are initialised
    // is not fixed: the clip pointer could be moved away before its name was read.
    std::string name = clip->name;
    AddState(std::move(name), std::move(clip));
}

void Animator::AddClip(AnimationClip clip) {
    AddClip(std::make_shared<const AnimationClip>(std::move(clip)));
}

void Animator::SetDefaultState(const std::string& name) {
    int i = FindState(name);
    if (i < 0) {
        Log::Error("Animator on '{}': no state '{}' to make the default; add the state first.",
                   object().Name(), name);
        return;
    }
    defaultState_ = i;
}

// Resolves state and parameter names to indices once, so that checking a transition needs no
// string lookup. A parameter not yet known is declared by the condition that names it, starting at
// 0.
void Animator::AddTransition(const TransitionDef& def) {
    Transition t;
    t.from = def.from.empty() ? -1 : FindState(def.from);
    t.to = FindState(def.to);
    // An index of -1 in t.from means any state when def.from is empty, but a failed lookup when it
    // is not, so the name has to be tested too.
    if ((!def.from.empty() && t.from < 0) || t.to < 0) {
        Log::Error(
            "Animator on '{}': transition from '{}' to '{}' names an unknown state; add the states "
            "before their transitions.",
            object().Name(), def.from.empty() ? "any state" : def.from, def.to);
        return;
    }
    for (const Condition& c : def.when) {
        int p = DeclareParam(c.parameter, c.Kind(), 0);
        if (p < 0) return;  // logged: the parameter exists with another kind
        t.when.push_back(CompiledCondition{c.op, p, c.value});
    }
    t.hasExitTime = def.hasExitTime;
    t.exitTime = def.exitTime;
    t.toSelf = def.toSelf;
    transitions_.push_back(std::move(t));
}

void Animator::AddParameter(const std::string& name, ParamKind kind, int defaultValue) {
    // May follow the transitions that use the parameter: DeclareParam then returns the existing
    // entry without touching its values, and the lines below overwrite both the default and the
    // current value.
    if (int p = DeclareParam(name, kind, defaultValue); p >= 0) {
        params_[p].defaultValue = defaultValue;
        params_[p].value = defaultValue;
    }
}

// Returns the index of the parameter, adding it if needed, or -1 when the name is taken by another
// kind. For an existing parameter defaultValue is ignored.
int Animator::DeclareParam(const std::string& name, ParamKind kind, int defaultValue) {
    if (int p = FindParam(name); p >= 0) {
        if (params_[p].kind == kind) return p;
        Log::Error(
            "Animator on '{}': '{}' is already a {} parameter and cannot also be a {}; the transition or "
            "parameter is dropped.",
            object().Name(), name, KindName(params_[p].kind), KindName(kind));
        return -1;
    }
    params_.push_back(Param{name, kind, defaultValue, defaultValue});
    return static_cast<int>(params_.size()) - 1;
}

// ---- parameters ----

int Animator::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int Animator::FindParam(std::string_view name) const {
    for (size_t i = 0; i < params_.size(); ++i)
        if (params_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The shared lookup behind the setters and getters; `use` is the calling method's name, quoted in
// the log. Null means the name is unknown or of another kind, and callers then change nothing or
// return false or 0.
const Animator::Param* Animator::ParamFor(const std::string& name, ParamKind kind, const char* use) const {
    int p = FindParam(name);
    if (p < 0) {
        Log::Error(
            "Animator on '{}': {}(\"{}\") names no parameter; use it in a transition or declare it with "
            "AddParameter.",
            object().Name(), use, name);
        return nullptr;
    }
    if (params_[p].kind != kind) {
        Log::Error("Animator on '{}': {}(\"{}\") used on a {} parameter; it is ignored.", object().Name(),
                   use, name, KindName(params_[p].kind));
        return nullptr;
    }
    return &params_[p];
}

Animator::Param* Animator::ParamFor(const std::string& name, ParamKind kind, const char* use) {
    // Casting const away is valid here because this overload runs on a non-const animator.
    return const_cast<Param*>(static_cast<const Animator*>(this)->ParamFor(name, kind, use));
}

void Animator::SetTrigger(const std::string& name) {
    // The trigger is a flag, not a counter: two calls before a transition consumes it count as
    // one.
    if (Param* p = ParamFor(name, ParamKind::Trigger, "SetTrigger")) p->value = 1;
    // A new parameter value may let a transition hold, so the settled mark is dropped, as in the
    // other setters.
    settled_ = false;
}

void Animator::ResetTrigger(const std::string& name) {
    // settled_ can stay as it is: clearing a trigger can only stop a Trigger condition from
    // holding.
    if (Param* p = ParamFor(name, ParamKind::Trigger, "ResetTrigger")) p->value = 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Param* p = ParamFor(name, ParamKind::Bool, "SetBool")) p->value = value ? 1 : 0;
    settled_ = false;
}

bool Animator::GetBool(const std::string& name) const {
    const Param* p = ParamFor(name, ParamKind::Bool, "GetBool");
    return p && p->value != 0;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (Param* p = ParamFor(name, ParamKind::Int, "SetInteger")) p->value = value;
    settled_ = false;
}

int Animator::GetInteger(const std::string& name) const {
    const Param* p = ParamFor(name, ParamKind::Int, "GetInteger");
    return p ? p->value : 0;
}

bool Animator::HasParameter(std::string_view name) const {
    return FindParam(name) >= 0;
}

// ---- state machine ----

void Animator::Play(const std::string& name) {
    int s = FindState(name);
    if (s < 0) {
        Log::Error("Animator on '{}': Play(\"{}\") names no state; it is ignored.", object().Name(), name);
        return;
    }
    // A single request is remembered, so of several calls made while the animator cannot enter a
    // state the last one wins.
    if (!started_ || !IsActiveAndEnabled()) {
        requested_ = s;  // entered by Start, or when the object is shown again
        return;
    }
    Enter(s);
}

bool Animator::IsInState(std::string_view name) const {
    return current_ >= 0 && states_[current_].name == name;
}

const std::string& Animator::CurrentState() const {
    // Static, so that the returned reference outlives the call. Otherwise the reference points
    // into states_, and adding a state may invalidate it.
    static const std::string kNone;
    return current_ >= 0 ? states_[current_].name : kNone;
}

float Animator::NormalizedTime() const {
    if (current_ < 0) return 0;
    const auto& clip = states_[current_].clip;
    // A state without a clip, or with a single pose, counts as finished, so an exit time of up to
    // 1 does not hold it back.
    if (!clip || clip->length <= 0) return 1;
    // Not clamped here: a time_ of 3 in a 2-second clip gives 1.5.
    return static_cast<float>(time_ / clip->length);
}

bool Animator::IsPlaying() const {
    if (current_ < 0) return false;
    const auto& clip = states_[current_].clip;
    // A looping clip counts as playing at any time; the speed plays no part, so a clip stopped at
    // speed 0 can still count.
    return clip && (clip->loop || time_ < clip->length);
}

void Animator::SetSpeed(float speed) {
    // Refuses NaN through the negated comparison and infinity by its own test; the previous speed
    // stays in force.
    if (!(speed >= 0) || std::isinf(speed)) {
        Log::Error("Animator on '{}': speed {} refused; use a finite speed of 0 or more.", object().Name(),
                   speed);
        return;
    }
    speed_ = speed;
    settled_ = false;
}

// All conditions must hold together, and a transition with none depends on its exit time alone.
// With an exit time of 0.75 and a 2-second clip it is held back until time_ reaches 1.5.
bool Animator::Holds(const Transition& t) const {
    if (t.hasExitTime && NormalizedTime() < t.exitTime) return false;
    for (const CompiledCondition& c : t.when) {
        int v = params_[c.param].value;
        bool ok = false;
        switch (c.op) {
            case Condition::Op::Trigger:
            case Condition::Op::If:
                ok = v != 0;
                break;
            case Condition::Op::IfNot:
                ok = v == 0;
                break;
            case Condition::Op::Equals:
                ok = v == c.value;
                break;
            case Condition::Op::NotEqual:
                ok = v != c.value;
                break;
            case Condition::Op::Greater:
                ok = v > c.value;
                break;
            case Condition::Op::Less:
                ok = v < c.value;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Takes at most one transition per call and tells whether it did. The order in which transitions
// were added therefore decides between several that hold at once.
bool Animator::TryTransitions() {
    // Transitions from any state come first, then those of the current state, each in the order added.
    for (int pass = 0; pass < 2; ++pass) {
        int from = pass == 0 ? -1 : current_;
        for (const Transition& t : transitions_) {
            if (t.from != from) continue;
            // Without this test, an any-state transition on a bool that stays true would enter its
            // own target again on each call. Transitions that name their source state are not
            // affected.
            if (from < 0 && !t.toSelf && t.to == current_) continue;
            if (!Holds(t)) continue;
            // Only the triggers tested by the chosen transition are used up; others stay set for
            // later. They are cleared before Enter, so one trigger cannot drive a second
            // transition out of the new state.
            for (const CompiledCondition& c : t.when)
                if (c.op == Condition::Op::Trigger) params_[c.param].value = 0;
            Enter(t.to);
            return true;
        }
    }
    return false;
}

}  // namespace eng
