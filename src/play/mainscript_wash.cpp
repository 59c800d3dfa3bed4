// mainscript: the wash of WATER — waves run outwards from the bubble along its row, two cells at a time,
// then every bubble of the row bursts, unbreakable ones and shells included.

#include <algorithm>
#include <string>
#include <vector>

#include "board/ball.h"
#include "board/square.h"
#include "engine/core/engine.h"
#include "play/mainscript.h"
#include "play/power_visual.h"
#include "sound/sound_base.h"

namespace {
// A wave draws this far above the bubble it covers.
constexpr int kAboveBubble = 20;
// The waves are placed two cells per pause; the bursts come one cell per pause.
constexpr float kWavePause = 0.02f;
constexpr float kBurstPause = 0.01f;
}  // namespace

eng::Routine mainscript::WaterEffectCor(eng::Ref<Ball> ball, std::vector<eng::Ref<Square>> cells,
                                        Callback callback) {
    for (const eng::Ref<Square>& entry : cells)
        if (const Square* cell = entry.Get())
            if (Ball* b = cell->Busy()) b->disableBasicExplosion = true;
    const eng::Vec2 from = ball ? ball->Position() : eng::Vec2{};
    std::vector<eng::Ref<Square>> order;
    for (const eng::Ref<Square>& entry : cells)
        if (entry) order.push_back(entry);
    std::stable_sort(order.begin(), order.end(),
                     [from](const eng::Ref<Square>& a, const eng::Ref<Square>& b) {
                         return eng::Vec2::Distance(a->object().Position(), from) <
                                eng::Vec2::Distance(b->object().Position(), from);
                     });

    std::string wave = ball ? ball->waterEffect : std::string("water_effect");
    if (Ball* shot = latestLaunchedBall.Get()) {
        wave = shot->waterEffect;
        shot->destroy();
    }

    std::vector<eng::Ref<eng::Object>> waves;
    for (size_t i = 0; i < order.size(); ++i) {
        if (Square* cell = order[i].Get()) {
            eng::Object* w = engine().Instantiate(wave, cell->object().Position(), 0, &cell->object());
            if (w) waves.emplace_back(w);
            if (Ball* b = cell->Busy()) {
                if (w) DrawEffectAbove(*w, b->object(), kAboveBubble);
                b->ShowPicture(false);
            }
        }
        if (i % 2 == 0) co_await eng::Seconds(kWavePause);
    }
    sounds::Play(&SoundBase::wave);

    for (const eng::Ref<Square>& entry : order) {
        if (const Square* cell = entry.Get())
            if (Ball* b = cell->Busy()) b->destroy(true, {Powerups::WATER});
        co_await eng::Seconds(kBurstPause);
    }
    for (const eng::Ref<eng::Object>& w : waves)
        if (w) engine().Destroy(w.Get());
    if (callback) callback();
}
