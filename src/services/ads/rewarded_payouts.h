#pragma once
// What rewarded videos pay, in one place for every button that offers one: extra moves on the continue
// offer, full lives from the life shop, gems from the gem shop. Each pay-out acts on the scene's menus
// (MenuManager) and does nothing to a menu that is not showing any more. Main thread.

#include "services/ads/rewarded_ads_type.h"

namespace rewarded_payouts {

// The reward popup's icons.
inline constexpr int kGemsIcon = 0;
inline constexpr int kLifesIcon = 1;

// Pays `type` (`gems` counts only for GetGems).
void Pay(RewardedAdsType type, int gems = 0);
// The continue offer ("PreFailedBanner") while it shows: the move limit grows by ExtraFailedMoves, play
// resumes (WaitAfterClose) and the offer hides. False when the offer is not showing (nothing is paid).
bool ContinuePlay();
// Lives refilled, the reward popup with the lives icon, the life shop closed as by its close button.
void GetLifes();
// `gems` gems added, the reward popup with the gems icon, the gem shop closed as by its close button.
void GetCoins(int gems);
// Shows the reward popup with only its icon number `icon` (children of "Image/Icons", in order).
void ShowRewardPopup(int icon);

}  // namespace rewarded_payouts
