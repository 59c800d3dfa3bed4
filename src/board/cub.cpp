/*
 * Brings a freed pet down from where it was spawned to a random landing point. Start draws that
 * point and records the start position and the fixed-step time; FixedUpdate then derives the
 * position from the elapsed share of the descent until the pet has landed. Both must read the same
 * fixed clock, or the progress would be wrong.
 */
#include "board/cub.h"

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "sound/sound_base.h"

ItemColor Cub::heroColor = ItemColor::BLUE;

namespace {
// Pets landing lower and further right are drawn on top: order = |10 y| + 2 + 10 x.
constexpr float kOrderPerUnit = 10.0f;
// Landing at (3.08, -3.5) gives 35 + 2 + 30.8, cut to order 67.
constexpr float kOrderBase = 2.0f;

// The indices must match the order of heroSprites; -1 makes Start leave the body picture as it is.
int BodyIndex(ItemColor color) {
    switch (color) {
        case ItemColor::BLUE:
            return 0;
        case ItemColor::GREEN:
            return 1;
        case ItemColor::RED:
            return 2;
        case ItemColor::VIOLET:
            return 3;
        case ItemColor::YELLOW:
            return 4;
        case ItemColor::ORANGE:
            return 5;
        default:
            return -1;
    }
}
}  // namespace

void Cub::Start() {
    const int body = BodyIndex(color);
    if (eng::SpriteRenderer* picture = heroBody.Get(); picture && body >= 0)
        picture->art = heroSprites[static_cast<size_t>(body)];

    eng::Random& random = engine().random();
    if (SoundBase* bank = SoundBase::Instance.Get()) {
        bank->PlaySound(bank->pops);
        if (!bank->baby.empty()) {
            audioClip = bank->baby[static_cast<size_t>(random.Range(0, static_cast<int>(bank->baby.size())))];
            bank->PlaySound(audioClip);
        }
    }
    const float x = random.Range(randomPos[0].x, randomPos[1].x);
    const float y = random.Range(randomPos[0].y, randomPos[1].y);
    targetPos = {x, y};
    const int order = static_cast<int>(std::fabs(kOrderPerUnit * y) + kOrderBase + kOrderPerUnit * x);
    if (eng::Object* pictures = object().Child(0)) {
        std::vector<eng::SpriteRenderer*> sprites;
        pictures->GetAllInChildren(sprites, true);
        for (eng::SpriteRenderer* sprite : sprites) sprite->sortingOrder = order;
    }
    startPos_ = object().Position();
    startTime_ = engine().clock().FixedTime();
}

void Cub::FixedUpdate() {
    if (landed) return;
    const float progress = static_cast<float>((engine().clock().FixedTime() - startTime_) / kDescentTime);
    if (progress < 1.0f) {
        object().SetPosition(eng::Vec2::Lerp(startPos_, targetPos, progress));
        return;
    }
    // Progress rarely hits 1 exactly, so the last step sets the target itself.
    if (eng::Object* s = shadow.Get()) s->SetActive(true);
    if (eng::Object* p = parachute.Get()) p->SetActive(false);
    object().SetPosition(targetPos);
    object().SetRotation(0);
    landed = true;
}
