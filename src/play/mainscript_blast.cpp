// mainscript: the blast of FIRE (radius 2) and TRIPLE (radius 1) — the cells around a bubble catch fire
// one after another, nearest first, and their bubbles burst through the burst sequence.

#include <vector>

#include "board/ball.h"
#include "board/creator_ball.h"
#include "board/square.h"
#include "engine/core/engine.h"
#include "play/mainscript.h"
#include "play/power_visual.h"
#include "sound/sound_base.h"

namespace {
// Cells up to this far from the bubble form the inner ring of the blast.
constexpr float kInnerRing = 0.9f;
// The pause between two cells of the rings; any pause at all waits for the next frame.
constexpr float kCellPause = 0.0001f;
// The blast visual draws this far above the bubble it covers.
constexpr int kAboveBubble = 50;
// The crackle of the blast: three "pops" 0.1 s apart before the bubbles burst.
constexpr int kPops = 3;
constexpr float kPopsPause = 0.1f;
}  // namespace

void mainscript::DestroyAround(Ball* thisBall, int radius, Callback callback) {
    StartTurnWork(DestroyAroundCor(eng::Ref<Ball>(thisBall), radius, std::move(callback)));
}

eng::Routine mainscript::DestroyAroundCor(eng::Ref<Ball> thisBall, int radius, Callback callback) {
    creatorBall* board = creatorBall::Instance.Get();
    Ball* origin = thisBall.Get();
    Square* own = origin ? origin->square.Get() : nullptr;
    if (!board || !own) {
        if (callback) callback();
        co_return;
    }
    std::vector<eng::Ref<Square>> cells;
    for (Square* cell : board->GetSquaresAround(own, radius)) cells.emplace_back(cell);
    const eng::Ref<Square> ownCell(own);
    const eng::Vec2 p = origin->Position();
    std::vector<eng::Ref<Ball>> collected;
    std::vector<eng::Ref<eng::Object>> effects;

    for (int pass = 0; pass < 3; ++pass)
        for (const eng::Ref<Square>& entry : cells) {
            Square* cell = entry.Get();
            if (!cell) continue;
            const float d = eng::Vec2::Distance(cell->object().Position(), p);
            const bool inPass = pass == 0   ? cell == ownCell.Get()
                                : pass == 1 ? cell != ownCell.Get() && d > 0 && d <= kInnerRing
                                            : cell != ownCell.Get() && d > kInnerRing;
            if (!inPass) continue;
            eng::Object* effect =
                engine().Instantiate(fireEffect, cell->object().Position(), cell->object().Rotation());
            if (effect) effects.emplace_back(effect);
            if (Ball* ball = cell->Busy()) {
                ball->ShowPicture(false);
                if (effect) DrawEffectAbove(*effect, ball->object(), kAboveBubble, true);
                collected.emplace_back(ball);
            }
            if (pass == 0)
                co_await eng::EndOfFrame();
            else
                co_await eng::Seconds(kCellPause);
        }

    for (int i = 0; i < kPops; ++i) {
        co_await eng::Seconds(kPopsPause);
        sounds::Play(&SoundBase::pops);
    }
    eng::Ref<mainscript> self(this);
    destroyBallsArray(std::move(collected), 0, false, [self, effects, callback] {
        if (mainscript* session = self.Get())
            for (const eng::Ref<eng::Object>& effect : effects)
                if (effect) session->engine().Destroy(effect.Get());
        if (callback) callback();
    });
}
