#pragma once
// The calls a completed purchase makes into the VIP status and the promotional offer. The store layer
// raises them through these hooks so that it builds and delivers without knowing those features; the
// VIP status and the offer set them when they start (and clear them when they go). A hook that is not
// set is skipped. Main thread only.

#include <functional>

struct StoreHooks {
    // Extends VIP status by `points` days (VipStatus.AddVipPoints).
    static std::function<void(int points)> addVipPoints;
    // The "promo" product completed: the offer is claimed (PromoOffer.OnPromoOfferClaimed).
    static std::function<void()> promoOfferClaimed;
    // The shop's promotion window slides out (Shop.HidePromoOfferWindow); set by the shop scene.
    static std::function<void()> hidePromoOfferWindow;

    // Clears every hook (tests and tools).
    static void Reset();
};
