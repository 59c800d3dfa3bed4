#pragma once
// The play-session state as the rules below the session read and set it. The holder of the state
// (GameEvent, src/play) registers itself here; the board and the progress rules ask through these
// functions and never include the session.

#include "core/session_enums.h"

namespace eng {
class Component;
}

namespace session_status {

// What the holder of the state provides.
class Holder {
public:
    virtual GameState CurrentStatus() const = 0;
    // Sets the state with everything a change of state sets off.
    virtual void ChangeStatus(GameState value) = 0;

protected:
    ~Holder() = default;
};

// Makes `holder` (living on component `owner`) the holder; it is forgotten once `owner` is destroyed.
void Register(Holder* holder, eng::Component* owner);
// Forgets `holder` if it is the registered one.
void Unregister(const Holder* holder);

// The current state; Loading when there is no holder.
GameState Get();
// Sets the state; nothing when there is no holder.
void Set(GameState value);

}  // namespace session_status
