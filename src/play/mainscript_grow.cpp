// mainscript: the growth of GROW — leaves grow one after another up the column above the bubble (or above
// the main aim line's predicted bubble), then every bubble under a leaf bursts.

#include <memory>
#include <string>
#include <vector>

#include "board/ball.h"
#include "board/creator_ball.h"
#include "board/square.h"
#include "engine/core/engine.h"
#include "play/begin_leaf_animation.h"
#include "play/mainscript.h"
#include "play/power_visual.h"
#include "sound/sound_base.h"

namespace {
// The growth reaches this many rows above its first one (so at most 7 cells).
constexpr int kRowsUp = 6;
// A leaf draws this far above the bubble it covers.
constexpr int kAboveBubble = 20;
// The pause between two bursts of the growth.
constexpr float kBurstPause = 0.05f;
}  // namespace

void mainscript::GrowEffectPub(Ball* thisBall, Callback callback) {
    StartTurnWork(GrowEffect(eng::Ref<Ball>(thisBall), std::move(callback)));
}

eng::Routine mainscript::GrowEffect(eng::Ref<Ball> thisBall, Callback callback) {
    creatorBall* board = creatorBall::Instance.Get();
    Ball* origin = thisBall.Get();
    const Square* own = origin ? origin->square.Get() : nullptr;
    if (!board || !own) {
        if (callback) callback();
        co_return;
    }
    sounds::Play(&SoundBase::leaf);
    int x = own->col;
    int y = own->row - 1;
    if (const Ball* predicted = BallOnLine[0].Get())
        if (const Square* cell = predicted->square.Get()) {
            x = cell->col;
            y = cell->row;
        }
    std::vector<eng::Ref<Square>> cells;
    for (Square* cell : board->GetSquares({float(x), float(y - kRowsUp)}, {float(x), float(y)}, true))
        cells.emplace_back(cell);

    const std::string leafTemplate = origin->LeafEffect;
    origin->ShowPicture(false);
    origin->destroy();

    std::vector<eng::Ref<eng::Object>> leaves;
    for (const eng::Ref<Square>& entry : cells) {
        Square* cell = entry.Get();
        if (!cell) continue;
        eng::Object* leaf = engine().Instantiate(leafTemplate, cell->object().Position(), 0, &cell->object());
        leaves.emplace_back(leaf);
        if (!leaf) continue;
        if (Ball* ball = cell->Busy()) DrawEffectAbove(*leaf, ball->object(), kAboveBubble);
        if (BeginLeafAnimation* grow = leaf->Get<BeginLeafAnimation>()) {
            auto grown = std::make_shared<bool>(false);
            grow->OnFinished([grown] { *grown = true; });
            // A leaf removed before it has grown (its cell went with the field) does not hold the growth.
            const eng::Ref<eng::Object> alive(leaf);
            while (!*grown && alive) co_await eng::NextFrame();
        }
        if (Square* still = entry.Get())
            if (Ball* ball = still->Busy()) ball->ShowPicture(false);
        co_await eng::NextPhysicsStep();
    }

    for (size_t i = 0; i < leaves.size(); ++i) {
        eng::Object* leaf = leaves[i].Get();
        if (!leaf) continue;
        if (Square* cell = cells[i].Get())
            if (Ball* ball = cell->Busy()) ball->destroy();
        engine().Destroy(leaf);
        co_await eng::Seconds(kBurstPause);
    }
    if (callback) callback();
}
