// mainscript: the board operations of a turn — re-linking, the burst sequence, falling, single bursts.

#include "board/ball.h"
#include "board/ball_grid.h"
#include "board/board_layers.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "play/mainscript.h"
#include "sound/sound_base.h"

namespace {
// A group larger than this may earn the praise banner, with a chance of 4 in 10 per burst.
constexpr size_t kPerfectGroupSize = 10;
constexpr int kPerfectDrawTop = 10;
constexpr int kPerfectDrawAbove = 5;
// Every sixth bubble of a burst sounds one of the first four combo clips, drawn uniformly.
constexpr int kComboSoundEvery = 6;
constexpr int kBurstComboClips = 4;
}  // namespace

void mainscript::connectNearBallsGlobal() {
    // One snapshot of the board bubbles' boxes answers every bubble's neighbour query.
    nearGrid_.Build(engine());
    const int ballLayer = engine().layers().NameToLayer(board_layers::kBall);
    fixedBalls.clear();
    for (Ball* ball : nearGrid_.Tagged()) {
        if (ball->object().Layer() != ballLayer) continue;
        ball->connectNearBalls(nearGrid_);
        fixedBalls.emplace_back(ball);
    }
}

void mainscript::destroyBallsArray(std::vector<eng::Ref<Ball>> b, float, bool byPower, Callback callback) {
    StartTurnWork(DestroyBallsArrayRoutine(std::move(b), byPower, std::move(callback)));
}

eng::Routine mainscript::DestroyBallsArrayRoutine(std::vector<eng::Ref<Ball>> group, bool byPower,
                                                  Callback callback) {
    // Each bubble once, in the order it was first listed.
    BallList unique;
    for (const eng::Ref<Ball>& ball : group) unique.Add(ball.Get());
    const std::vector<eng::Ref<Ball>> sequence = unique.Items();
    bounceCounter = 0;
    int step = 1;
    int sounded = 0;
    for (const eng::Ref<Ball>& entry : sequence) {
        if (!entry) continue;
        destroyingBalls.Add(entry.Get());
        if (++sounded % kComboSoundEvery == 0)
            sounds::PlayFrom(&SoundBase::combo,
                             static_cast<size_t>(engine().random().Range(0, kBurstComboClips)));
        co_await eng::NextPhysicsStep();
        ++step;
        if (group.size() > kPerfectGroupSize &&
            engine().random().Range(0, kPerfectDrawTop) > kPerfectDrawAbove)
            if (eng::Object* banner = perfect.Get()) banner->SetActive(true);
        Ball* ball = entry.Get();
        if (!ball) continue;
        ball->scoreCombo = step;
        ball->destroy(byPower, {}, [] {});
    }
    if (callback) callback();
}

void mainscript::FallBalls(const BallList& b) {
    bounceCounter = 0;
    for (const eng::Ref<Ball>& entry : b.Items()) {
        Ball* ball = entry.Get();
        if (!ball) continue;
        destroyingBalls.Add(ball);
        if (!ball->Destroyed()) ball->StartFall();
    }
}

void mainscript::DestroySingle(eng::Object* obj, float) {
    bounceCounter = 0;
    Ball* ball = Ball::Of(obj);
    if (ball && obj->Tag() == "light") {
        sounds::Play(&SoundBase::spark);
        DestroyLine(ball, false, {});
    }
    if (ball) ball->destroy();
}

bool mainscript::findInArray(const BallList& list, const Ball* ball) {
    return list.Contains(ball);
}
