/*
 * Offers a rewarded video and, once it has been watched, raises an event whose listeners pay the
 * reward; GetGemsInShop is one such listener.
 */
#include "services/ads/ad_rewarded_video_button.h"

#include "engine/base/log.h"
#include "engine/core/object.h"
#include "progress/init_script.h"
#include "services/ads/admob.h"
#include "services/ads/rewarded_offer.h"

namespace {
constexpr int kMaxGems = 1000000;
}

void AdRewardedVideoButton::ShowRewardedVideo() {
    if (!Admob::IsRewardedVideoReady()) {
        ShowStatement();
        return;
    }
    // A handle rather than `this`, as the button may be destroyed while the video plays.
    const eng::Ref<AdRewardedVideoButton> self(this);
    rewarded_offer::Show([self] {
        if (AdRewardedVideoButton* button = self.Get()) button->CheckRewardedAds();
    });
}

void AdRewardedVideoButton::CheckRewardedAds() {
    videoWatchedEvent.Invoke(1);
}

void AdRewardedVideoButton::GetGemsInShop(int addGems) {
    // Both ends are allowed: 0 and 1000000 pass, while 1000001 is logged and neither paid nor
    // shown.
    if (addGems < 0 || addGems > kMaxGems) {
        eng::Log::Error("AdRewardedVideoButton: the gems of a video reward are out of range");
        return;
    }
    if (InitScript::Instance) InitScript::AddGems(addGems);
    const PurchasedItems paid{ShopItem(ShopItemIDs::gems, addGems)};
    // Shown even when there was no inventory to add the gems to.
    if (showPurchaseResult) showPurchaseResult(paid);
}

void AdRewardedVideoButton::ShowStatement() {
    if (eng::Object* statement = rewardAdsStatement.Get()) statement->SetActive(true);
}
