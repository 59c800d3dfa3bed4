// Ball, power-up role: the carried power-up and setting it off.

#include "board/ball.h"
#include "board/board_session.h"
#include "board/creator_ball.h"
#include "board/square.h"
#include "core/level_editor_base.h"
#include "engine/physics/box_collider.h"

namespace {
// Blast radius of FIRE and of TRIPLE, in rings of cells.
constexpr int kFireRadius = 2;
constexpr int kTripleRadius = 1;

// The first Extra kind of the catalogue that carries `p`, or nullptr.
const ItemKind* ExtraKindOf(Powerups p) {
    if (!LevelEditorBase::THIS) return nullptr;
    for (const ItemKind& kind : LevelEditorBase::THIS->items)
        if (kind.itemType == ItemTypes::Extra && kind.powerUp == p) return &kind;
    return nullptr;
}

// The cell whose row a WATER bubble washes: for a shot below row 0 the first occupied cell of the row above
// it (straight up, then up-left, then up-right); else its own cell. The last launched shot takes the cell
// of the main aim line's predicted bubble when there is one, and its own cell when the choice is empty.
Square* WaterRowCell(Ball& b, Square& own, const BoardSession* session) {
    const creatorBall* board = creatorBall::Instance.Get();
    Square* chosen = &own;
    if (b.newBall && own.row > 0 && board) {
        const int r = own.row - 1;
        const int c = own.col;
        chosen = board->GetSquare(r, c);
        if (!chosen || !chosen->Busy()) {
            Square* left = board->GetSquare(r, c - 1);
            chosen = left && left->Busy() ? left : board->GetSquare(r, c + 1);
        }
        if (!chosen) chosen = &own;
    }
    const bool latest = session && session->latestLaunchedBall.Get() == &b;
    if (latest) {
        if (const Ball* predicted = session->BallOnLine[0].Get())
            if (Square* cell = predicted->square.Get()) chosen = cell;
        if (!chosen->Busy()) chosen = &own;
    }
    return chosen;
}
}  // namespace

void Ball::PowerUp(Powerups value) {
    powerUp_ = value;
    const ItemKind* kind = ExtraKindOf(value);
    // SetKind gives an Extra kind's power-up back to this setter; the kind is then already in place.
    if (!kind || kind == itemKind) return;
    SetKind(kind);
    if (eng::BoxCollider* box = Box()) box->SetEnabled(true);
}

void Ball::ExecutePowerup(Callback callback) {
    auto done = [callback] {
        if (callback) callback();
    };
    Square* own = square.Get();
    if (executed || !own) {
        done();
        return;
    }
    executed = true;
    BoardSession* session = BoardSession::Current();
    if (!session && PowerUp() != Powerups::NONE) {
        done();
        return;
    }
    eng::Ref<Ball> self(this);
    switch (PowerUp()) {
        case Powerups::FIRE:
            session->DestroyAround(this, kFireRadius, callback);
            return;
        case Powerups::TRIPLE:
            session->DestroyAround(this, kTripleRadius, callback);
            return;
        case Powerups::GROW:
            session->GrowEffectPub(this, [self, callback] {
                if (callback) callback();
                if (Ball* b = self.Get()) b->destroy();
            });
            return;
        case Powerups::WATER: {
            Square* cell = WaterRowCell(*this, *own, session);
            Ball* rowBall = cell->Busy() ? cell->Busy() : this;
            session->DestroyLine(rowBall, true, [self, callback] {
                if (callback) callback();
                if (Ball* b = self.Get()) b->destroy();
            });
            return;
        }
        case Powerups::NONE:
            break;
    }
    done();
}
