/*
 * Passes state reads and changes on to one registered holder, kept as a plain pointer beside a
 * reference to its owner component. Calls to the holder go through Live, which yields null once
 * the owner is gone.
 */
#include "core/session_status.h"

#include "engine/core/component.h"

namespace session_status {
namespace {
Holder* gHolder = nullptr;
eng::Ref<eng::Component> gOwner;

Holder* Live() {
    return gOwner ? gHolder : nullptr;
}
}  // namespace

eng::Event<GameState> OnStatus;

bool HasHolder() {
    return Live() != nullptr;
}

void ShowPreTutorial() {
    if (Holder* holder = Live()) holder->ShowPreTutorial();
}

void Register(Holder* holder, eng::Component* owner) {
    gHolder = holder;
    gOwner = holder ? owner : nullptr;
}

void Unregister(const Holder* holder) {
    // A holder that has already been replaced must not clear its successor's registration.
    if (gHolder != holder) return;
    gHolder = nullptr;
    gOwner.Reset();
}

GameState Get() {
    const Holder* holder = Live();
    return holder ? holder->CurrentStatus() : GameState::Loading;
}

void Set(GameState value) {
    if (Holder* holder = Live()) holder->ChangeStatus(value);
}

}  // namespace session_status
