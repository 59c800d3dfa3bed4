#include "platform/minigames/prize_wheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "platform/minigames/wheel_face.h"
#include "platform/minigames/wheel_spin.h"

namespace plat {
namespace {

// How far a peg flicks the pointer, and how fast it swings back (degrees per second).
constexpr float kFlick = 24.0f;
constexpr float kFlickBack = 160.0f;

}  // namespace

int PrizeWheel::SlotUnderPointer() const {
    return wheel_spin::SlotUnderPointer(angle_, static_cast<int>(prizes.size()));
}

void PrizeWheel::Awake() {
    SetAngle(angle_);
}

void PrizeWheel::PlayRound(int slot) {
    const int count = static_cast<int>(prizes.size());
    // Where in the slot the pointer ends: anywhere but the very edges, so near misses look close.
    const double offset = engine().random().Range(-0.4f, 0.4f);
    from_ = std::fmod(angle_, 360.0);
    to_ = wheel_spin::StopAngle(from_, slot, count, turns, offset);
    elapsed_ = 0;
    SetAngle(from_);
}

void PrizeWheel::Update() {
    const float dt = engine().clock().UnscaledDeltaTime();
    if (tilt_ > 0) {
        tilt_ = std::max(0.0f, tilt_ - kFlickBack * dt);
        if (WheelPointer* p = pointer.Get()) p->tilt = tilt_;
    }
    if (!Spinning()) return;
    elapsed_ += dt;
    const double progress = spinSeconds > 0 ? elapsed_ / spinSeconds : 1.0;
    const double before = angle_;
    SetAngle(from_ + (to_ - from_) * wheel_spin::Ease(progress));
    if (wheel_spin::EdgesBetween(before, angle_, static_cast<int>(prizes.size())) > 0) {
        tilt_ = kFlick;
        if (WheelPointer* p = pointer.Get()) p->tilt = tilt_;
        onPeg.Invoke();
    }
    if (progress >= 1) Land();
}

void PrizeWheel::OnDisable() {
    // A window closed mid-spin still pays the prize drawn: the wheel lands at once.
    if (Spinning()) Land();
}

void PrizeWheel::Land() {
    SetAngle(to_);
    FinishRound();
}

void PrizeWheel::SetAngle(double angle) {
    angle_ = angle;
    const int count = static_cast<int>(prizes.size());
    if (WheelFace* f = face.Get()) {
        f->angle = angle;
        f->slotCount = std::max(count, 1);
    }
    if (count < 1) return;
    const double width = 360.0 / count;
    for (size_t i = 0; i < icons.size(); ++i) {
        eng::Object* icon = icons[i].Get();
        if (!icon) continue;
        const double a = (angle + (static_cast<double>(i) + 0.5) * width) * eng::kDegToRad;
        icon->SetLocalPosition(
            {iconRadius * static_cast<float>(std::sin(a)), -iconRadius * static_cast<float>(std::cos(a))});
    }
}

}  // namespace plat
