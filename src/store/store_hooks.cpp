// The hooks a completed purchase calls.

#include "store/store_hooks.h"

std::function<void(int)> StoreHooks::addVipPoints;
std::function<void()> StoreHooks::promoOfferClaimed;
std::function<void()> StoreHooks::hidePromoOfferWindow;

// Assigning nullptr empties a std::function, so a caller testing it sees the hook as not set.
void StoreHooks::Reset() {
    addVipPoints = nullptr;
    promoOfferClaimed = nullptr;
    hidePromoOfferWindow = nullptr;
}
