/*
 * Two routes lead to a video here. ShowRewardedAds plays one without a pay-out, while
 * OfferFromMenu turns a menu's name into a reward type and hands rewarded_offer a closure that
 * pays it later. The instance pay-outs only forward to rewarded_payouts.
 */
#include "services/ads/rewarded_video.h"

#include "engine/core/object.h"
#include "platform/ads/ad_network.h"
#include "services/ads/admob.h"
#include "services/ads/rewarded_offer.h"
#include "services/ads/rewarded_payouts.h"

bool RewardedVideo::GetRewardedAdsReady() {
    rewardedVideoZone = plat::kRewardedPlacement;
    return Admob::IsRewardedVideoReady();
}

void RewardedVideo::ShowRewardedAds() {
    // The readiness check also sets rewardedVideoZone, so it has to run before the zone is used
    // below.
    if (!GetRewardedAdsReady()) return;
    // Its own empty result callback: Admob's stored pay-out is not reached.
    Admob::Show(rewardedVideoZone, [](plat::AdResult) {});
}

void RewardedVideo::GetCoins(int addCoins) {
    rewarded_payouts::GetCoins(addCoins);
}

void RewardedVideo::GetLifes() {
    rewarded_payouts::GetLifes();
}

void RewardedVideo::ContinuePlay() {
    rewarded_payouts::ContinuePlay();
}

bool RewardedVideo::RewardOfMenu(std::string_view menu, RewardedAdsType& type) {
    if (menu == "PreFailedBanner") {
        type = RewardedAdsType::GetGoOn;
        return true;
    }
    if (menu == "MenuLifeShop") {
        type = RewardedAdsType::GetLifes;
        return true;
    }
    return false;
}

void RewardedVideo::OfferFromMenu(std::string_view menu) {
    RewardedAdsType type{};
    if (!RewardOfMenu(menu, type)) return;
    // The closure captures only the type, not the menu, so nothing in it can dangle by the time
    // the video ends. No gem count is passed, since RewardOfMenu never yields GetGems.
    rewarded_offer::Show([type] { rewarded_payouts::Pay(type); });
}

void RewardedVideo::OnEnable() {
    object().SetActive(GetRewardedAdsReady());
}
