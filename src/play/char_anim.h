#pragma once
// CharAnim: the thrower character beside the launcher. It follows the session and the launches on its
// animator: Playing sets the flag "Idle" (when not set yet), OutOfMoves clears it, WinBanner fires the
// trigger "Win", and every launch (Ball::OnThrew) fires "Throw". Listens only while enabled.

#include "core/session_enums.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Animator;
}

class CharAnim : public eng::Component {
public:
    // Animator parameter names.
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kWin = "Win";
    static constexpr const char* kThrow = "Throw";

    // The character's animator; the one on this object when unset.
    eng::Ref<eng::Animator> anim;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The GameEvent::OnStatus listener.
    void OnStatus(GameState state);
    // The Ball::OnThrew listener.
    void OnThrew();
};
