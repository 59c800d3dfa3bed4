#pragma once
// AdRewardedVideoButton: a button that offers a rewarded video for a reward of its own (the store's
// free-gems button). How to use it:
//   - bind the button's click to ShowRewardedVideo();
//   - set `rewardAdsStatement` to the panel that says no video is available (shown instead of a video);
//   - add the reward as a listener of `videoWatchedEvent`: it is raised with 1 on a later frame, on the main
//     thread, once for each video watched to the end, and never for a skipped or failed one. For gems,
//     bind GetGemsInShop(amount) and set `showPurchaseResult` to the store's result window.
// Main thread.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "services/ads/video_watched_event.h"
#include "store/shop_item.h"

namespace eng {
class Object;
}

class AdRewardedVideoButton : public eng::Component {
public:
    VideoWatchedEvent videoWatchedEvent;
    // The panel shown when no rewarded video is available (may be unset).
    eng::Ref<eng::Object> rewardAdsStatement;
    // The store's purchase result window ("Success", ShopCallbackView::Show), given what was just paid:
    // one line of gems (may be unset).
    std::function<void(const PurchasedItems&)> showPurchaseResult;

    // Offers a video: without one ready the statement shows; otherwise a video watched to the end raises
    // videoWatchedEvent with 1 on a later frame. A button destroyed in between pays nothing.
    void ShowRewardedVideo();
    // Raises videoWatchedEvent with 1.
    void CheckRewardedAds();
    // Adds `addGems` gems (0 … 1000000) to the inventory when it exists and shows the purchase result
    // window with the line {gems, addGems}.
    void GetGemsInShop(int addGems);
    void GetLifes() {}
    void ShowStatement();
};
