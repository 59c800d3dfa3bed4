#pragma once
// The parameters and transitions of an Animator's state machine, given as small definition structs.
//
//   animator->AddTransition(TransitionDef("Idle", "Throw").When(Condition::Trigger("Throw")));
//   animator->AddTransition(TransitionDef("Throw", "Idle").ExitTime());
//   animator->AddTransition(TransitionDef::FromAny("Sad").When(Condition::IfNot("Idle")).ToSelf(false));

#include <string>
#include <vector>

namespace eng {

// Kinds of animator parameters. A trigger is a bool that the transition using it clears.
enum class ParamKind { Trigger, Bool, Int };

// One test on a parameter; a transition fires when all of its conditions hold.
struct Condition {
    enum class Op { Trigger, If, IfNot, Equals, NotEqual, Greater, Less };
    Op op = Op::Trigger;
    std::string parameter;
    int value = 0;  // for the integer comparisons

    // The trigger `name` is set (it is cleared when the transition fires).
    static Condition Trigger(std::string name) { return {Op::Trigger, std::move(name), 0}; }
    // The bool `name` is true / false.
    static Condition If(std::string name) { return {Op::If, std::move(name), 0}; }
    static Condition IfNot(std::string name) { return {Op::IfNot, std::move(name), 0}; }
    // Comparisons of the int `name` with `v`.
    static Condition Equals(std::string name, int v) { return {Op::Equals, std::move(name), v}; }
    static Condition NotEqual(std::string name, int v) { return {Op::NotEqual, std::move(name), v}; }
    static Condition Greater(std::string name, int v) { return {Op::Greater, std::move(name), v}; }
    static Condition Less(std::string name, int v) { return {Op::Less, std::move(name), v}; }

    // The kind of parameter this condition reads.
    ParamKind Kind() const {
        switch (op) {
            case Op::Trigger:
                return ParamKind::Trigger;
            case Op::If:
            case Op::IfNot:
                return ParamKind::Bool;
            default:
                return ParamKind::Int;
        }
    }
};

// A change of state. Transitions are instant (no blending between clips).
struct TransitionDef {
    std::string from;  // source state; empty means from any state
    std::string to;    // target state
    std::vector<Condition> when;
    // Also wait until the source state has played `exitTime` of its clip (1 = its end; 2 = two rounds of
    // a looping clip). A transition with neither conditions nor exit time fires at once.
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // For transitions from any state: may fire while already in the target state (restarting it).
    bool toSelf = true;

    TransitionDef(std::string fromState, std::string toState)
        : from(std::move(fromState)), to(std::move(toState)) {}
    // A transition from any state to `toState`.
    static TransitionDef FromAny(std::string toState) { return TransitionDef("", std::move(toState)); }
    // Adds a condition.
    TransitionDef& When(Condition c) {
        when.push_back(std::move(c));
        return *this;
    }
    // Waits for `fraction` of the source state's clip.
    TransitionDef& ExitTime(float fraction = 1.0f) {
        hasExitTime = true;
        exitTime = fraction;
        return *this;
    }
    TransitionDef& ToSelf(bool on) {
        toSelf = on;
        return *this;
    }
};

}  // namespace eng
