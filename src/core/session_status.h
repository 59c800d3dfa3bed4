#pragma once
// The play-session state as the rules below the session read and set it. The holder of the state
// (GameEvent, src/play) registers itself here; the board and the progress rules ask through these
// functions and never include the session.

#include "core/session_enums.h"
#include "engine/core/event.h"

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
    // Opens the flourish that leads from the pre-play banner to the level's tip.
    virtual void ShowPreTutorial() = 0;

protected:
    ~Holder() = default;
};

// Makes `holder` (living on component `owner`) the holder; it is forgotten once `owner` is destroyed.
void Register(Holder* holder, eng::Component* owner);
// Forgets `holder` if it is the registered one.
void Unregister(const Holder* holder);

// Raised by the holder on every change of the state, with the new value.
extern eng::Event<GameState> OnStatus;

// Whether a holder is registered (and alive).
bool HasHolder();
// Opens the flourish to the level's tip; nothing when there is no holder.
void ShowPreTutorial();
// The current state; Loading when there is no holder.
GameState Get();
// Sets the state; nothing when there is no holder.
void Set(GameState value);

}  // namespace session_status
