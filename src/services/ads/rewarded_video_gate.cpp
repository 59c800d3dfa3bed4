/*
 * Keeps a button's canvas group in step with video readiness: once on enabling, then on every
 * update.
 */
#include "services/ads/rewarded_video_gate.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "services/ads/admob.h"

void RewardedVideoGate::OnEnable() {
    Refresh();
}

void RewardedVideoGate::Update() {
    Refresh();
}

void RewardedVideoGate::Refresh() {
    // The group is looked up, or added, only while the handle is empty.
    if (!group_) {
        eng::CanvasGroup* group = object().Get<eng::CanvasGroup>();
        group_ = group ? group : object().Add<eng::CanvasGroup>();
    }
    if (eng::CanvasGroup* group = group_.Get()) group->interactable = Admob::IsRewardedVideoReady();
}
