/*
 * Tracks which ball holds a cell, by two routes. Busy(value) is the full one: it links ball and
 * cell both ways and prepares the ball's collider and drawing order. The contact callbacks go
 * through Occupy, which fills in the busy reference alone.
 */
#include "board/square.h"

#include "board/ball.h"
#include "board/board_session.h"
#include "board/creator_ball.h"
#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"

bool Square::waitForAnim = false;

namespace {
constexpr int kCenterBallOrder = 100;
}

void Square::Awake() {
    thisName = object().Name();
    if (!boxCollider) boxCollider = object().Get<eng::BoxCollider>();
}

void Square::Busy(Ball* value) {
    if (value) {
        // The slot is recognised by the name cached in Awake, so before Awake has run lauchingBall
        // is not set here.
        if (thisName == kLaunchSlot)
            if (BoardSession* session = BoardSession::Current()) session->lauchingBall = value;
        if (!value->NotSorting) {
            value->square = this;
            if (creatorBall* board = creatorBall::Instance.Get()) board->KeepRoomBelow(*this);
            value->SetupCollider();
            if (value->object().Tag() == "centerball")
                if (eng::SpriteRenderer* picture = value->Picture()) picture->sortingOrder = kCenterBallOrder;
        }
    }
    busy = value;
}

void Square::EnableMeshesAround() {
    if (creatorBall* board = creatorBall::Instance.Get()) board->EnableGridCollidersAroundSquare(this);
}

void Square::OnTriggerStay(const eng::Contact& contact) {
    Occupy(contact);
}

void Square::OnCollisionStay(const eng::Contact& contact) {
    Occupy(contact);
}

void Square::Occupy(const eng::Contact& contact) {
    // Stay callbacks repeat while the contact lasts; this test lets the first occupant keep the
    // cell.
    if (busy) return;
    eng::Object* other = contact.other.Get();
    if (!other || other->Name().find("ball") == std::string::npos) return;
    if (Ball* ball = Ball::Of(other)) busy = ball;
}
