// BeginLeafAnimation and LeafGrow: the leaf of GROW reporting the end of its growth.

#include "play/begin_leaf_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace {
// The sway of a growing leaf, degrees either side.
constexpr float kSway = 12.0f;
}  // namespace

void BeginLeafAnimation::OnFinished(std::function<void()> callback) {
    StartRoutine(WaitFinished(std::move(callback)));
}

eng::Routine BeginLeafAnimation::WaitFinished(std::function<void()> callback) {
    while (!finished) co_await eng::NextFrame();
    if (callback) callback();
}

void LeafGrow::Start() {
    fullScale_ = object().LocalScale().x;
    object().SetLocalScale(0.0f);
}

void LeafGrow::Update() {
    if (done_) return;
    age_ += engine().clock().DeltaTime();
    const float t = duration > 0 ? std::min(age_ / duration, 1.0f) : 1.0f;
    // Eases out with a little overshoot, as a leaf unfolding.
    const float eased = 1 - std::pow(1 - t, 3.0f) + 0.15f * std::sin(t * 3.14159265f);
    object().SetLocalScale(fullScale_ * eased);
    object().SetLocalRotation(kSway * std::sin(t * 6.2831853f) * (1 - t));
    if (t < 1) return;
    object().SetLocalScale(fullScale_);
    object().SetLocalRotation(0);
    done_ = true;
    if (BeginLeafAnimation* leaf = object().Get<BeginLeafAnimation>()) leaf->OnFinishedAnimation();
}
