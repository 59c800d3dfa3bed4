/*
 * Holds the static score, the colour table and the live session.
 */
#include "board/board_session.h"

#include "engine/core/component.h"

int BoardSession::score = 0;
std::map<int, ItemColor> BoardSession::colorsDict;

namespace {
BoardSession* gSession = nullptr;
eng::Ref<eng::Component> gOwner;
}  // namespace

BoardSession* BoardSession::Current() {
    // Testing the owner's handle first keeps a dangling gSession from being returned.
    return gOwner ? gSession : nullptr;
}

void BoardSession::SetCurrent(BoardSession* session, eng::Component* owner) {
    gSession = session;
    gOwner = session ? owner : nullptr;
}

void BoardSession::ClearCurrent(const BoardSession* session) {
    // A replaced session must not clear its successor.
    if (gSession != session) return;
    gSession = nullptr;
    gOwner.Reset();
}
