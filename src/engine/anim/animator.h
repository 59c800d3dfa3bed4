#pragma once
// Animator: plays AnimationClips on its object and its children through a small state machine.
//
// States each play one clip. Transitions move between them when their conditions on the animator's
// parameters hold (triggers, bools, ints) and, optionally, when the state's clip has played to its exit
// time. Clip events go to listeners, to per-name events and to AnimationEventReceiver components on the
// same object. The animator advances in its Update on game time (or real time, for menus that animate
// while the game is paused); it writes its targets only while its playhead moves, so a finished one-shot
// clip leaves them to tweens and rules.
//
// Set up: add states (the first one is the default state), then transitions, then parameters used only
// from code. When the object is shown again after being hidden, the animator restarts in the default
// state with its parameters at their defaults (unless keepStateOnDisable).

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_conditions.h"
#include "engine/anim/track_bindings.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace eng {

class Animator : public Component {
public:
    // ---- set-up ----
    // Adds a state `name` playing `clip` at `speed` (nullptr: an empty state holding the pose). Adding a
    // state with an existing name replaces its clip.
    void AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
    // Adds a state named after the clip.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    void AddClip(AnimationClip clip);
    // The state entered at start and when shown again. Unknown names are logged and ignored.
    void SetDefaultState(const std::string& name);
    // Adds a transition between existing states; its parameters are declared by its conditions. Unknown
    // states or a parameter used with two kinds are logged and the transition is dropped.
    void AddTransition(const TransitionDef& def);
    // Declares a parameter with its default value (bools: 0 or 1). Conditions declare theirs themselves.
    void AddParameter(const std::string& name, ParamKind kind, int defaultValue = 0);

    // ---- parameters (unknown names or wrong kinds are logged and ignored) ----
    // Sets a trigger; it stays set until a transition using it fires or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    bool HasParameter(std::string_view name) const;

    // ---- playback ----
    // Enters state `name` now, from the start of its clip (even when already in it). Before the
    // animator's Start it only chooses the state Start enters. Unknown names are logged and ignored.
    void Play(const std::string& name);
    bool IsInState(std::string_view name) const;
    // Name of the current state (empty before the first state is entered).
    const std::string& CurrentState() const;
    // Time played in the current state as a fraction of its clip (keeps growing over loops; 1 for an
    // empty state).
    float NormalizedTime() const;
    // True while the current state's clip has not reached its end (always true when looping).
    bool IsPlaying() const;
    // Playback rate of every state (0 pauses; negative values are refused).
    void SetSpeed(float speed);
    float Speed() const { return speed_; }
    // Advances on real time instead of game time (menus animate while the game's time scale is 0).
    void SetUnscaledTime(bool on) { unscaledTime_ = on; }
    bool UnscaledTime() const { return unscaledTime_; }
    // Keep the state and parameters when the object is hidden and shown again.
    bool keepStateOnDisable = false;
    // Seconds of playhead after which a looping state comes to rest (0: it loops for ever). It stops at
    // the end of the round under way, on the pose the loop starts with, and stays there (writing
    // nothing) until the state is entered again, the object is shown again or a parameter, trigger or
    // speed is set: a screen whose hints have been seen for a while stops changing, and stops being drawn.
    float settleAfter = 0;
    // Whether the current state has come to rest (see settleAfter).
    bool Settled() const { return settled_; }

    // ---- clip events ----
    // Every clip event, with its name.
    Event<const std::string&> clipEvent;
    // The event for one name; listeners added to it hear only that name. The reference stays valid while
    // the animator lives.
    Event<>& OnEvent(const std::string& name);

    // ---- hooks (called by the engine) ----
    // Enters the state chosen by Play, or the default state, and writes its first pose.
    void Start() override;
    // Shown again after Start: restarts as described above.
    void OnEnable() override;
    // Advances the playhead, writes the pose, delivers the events passed, then takes at most one
    // transition.
    void Update() override;

private:
    struct Param {
        std::string name;
        ParamKind kind = ParamKind::Bool;
        int value = 0, defaultValue = 0;
    };
    struct CompiledCondition {
        Condition::Op op = Condition::Op::Trigger;
        int param = -1;
        int value = 0;
    };
    struct Transition {
        int from = -1, to = -1;  // from -1: any state
        std::vector<CompiledCondition> when;
        bool hasExitTime = false, toSelf = true;
        float exitTime = 1;
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
        ClipBindings bindings;
    };
    struct NamedEvent {
        std::string name;
        Event<> event;
    };

    int FindState(std::string_view name) const;
    int FindParam(std::string_view name) const;
    Param* ParamFor(const std::string& name, ParamKind kind, const char* use);
    const Param* ParamFor(const std::string& name, ParamKind kind, const char* use) const;
    int DeclareParam(const std::string& name, ParamKind kind, int defaultValue);
    void Enter(int state);
    void Advance(double dt);
    void FireEvents(const AnimationClip& clip, double from, double to, bool includeFrom);
    void Deliver(const std::string& name);
    bool Holds(const Transition& t) const;
    bool TryTransitions();

    std::deque<State> states_;  // a deque: a callback adding a state leaves references valid
    std::vector<Transition> transitions_;
    std::vector<Param> params_;
    std::deque<NamedEvent> namedEvents_;
    int defaultState_ = -1;
    int current_ = -1;
    int requested_ = -1;      // state chosen by Play before Start
    double time_ = 0;         // seconds played in the current state (clip time, speed applied)
    bool freshEntry_ = true;  // the next advance is the first in this state: events at 0 fire too
    uint64_t entries_ = 0;    // counts state entries, so event delivery notices a state change
    float speed_ = 1;
    bool unscaledTime_ = false;
    bool started_ = false;
    bool settled_ = false;
};

}  // namespace eng
