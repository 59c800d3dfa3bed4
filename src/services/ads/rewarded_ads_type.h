#pragma once
// RewardedAdsType: the three kinds of reward that rewarded videos pay (lives, gems, extra moves).

#include <cstdint>

enum class RewardedAdsType : int32_t { GetLifes = 0, GetGems = 1, GetGoOn = 2 };
