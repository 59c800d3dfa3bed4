#pragma once
// RewardedVideo: the older generic rewarded-video component, kept for the buttons that bind to it. Its
// object shows itself when enabled only while a rewarded video is ready. ShowRewardedAds plays a video
// with a result callback of its own that does nothing (it never reaches Admob's stored callback, so it
// pays nothing); the three pay-outs are bound to buttons separately. OfferFromMenu is how the continue
// offer's and the life shop's watch-video buttons offer their video. Main thread.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "services/ads/rewarded_ads_type.h"

class RewardedVideo : public eng::Component {
public:
    // The placement asked about; set to "rewardedVideo" on every readiness check.
    std::string rewardedVideoZone;

    bool GetRewardedAdsReady();
    void ShowRewardedAds();
    // The pay-outs (see rewarded_payouts.h).
    void GetCoins(int addCoins);
    void GetLifes();
    void ContinuePlay();
    void CheckRewardedAds() {}

    // The reward a menu's watch-video button pays: extra moves on "PreFailedBanner", full lives on
    // "MenuLifeShop"; none for any other menu.
    static bool RewardOfMenu(std::string_view menu, RewardedAdsType& type);
    // Offers a rewarded video that pays the reward of `menu` on a later frame; nothing for a menu that
    // pays none or when no video is ready.
    static void OfferFromMenu(std::string_view menu);

    void OnEnable() override;
};
