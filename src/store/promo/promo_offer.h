#pragma once
// PromoOffer: the owner of the one-time promotional offer (the product "promo"), offered for 48 hours from
// the owner's first start. One live instance, on the level map. It reads the offer's end when created
// (or sets it 48 hours ahead on a first start), checks every frame whether time is left, and writes the
// end back when it is deactivated. On the very first start it opens the shop on the promotion window
// after 3 s, or, when a window is up by then (the prize wheel that greets a player, a menu), as soon as
// none is: one window at a time. The offer ends for good when its time runs out or "promo" is bought.
//
// Stored keys: "PromoOfferExireTime", the end as the decimal text of a signed 64-bit integer (bits 0-61
// UTC ticks of 100 ns since 0001-01-01, bit 62 marking a UTC value), and "PromoOfferFirstTime" = 1 once
// an owner has been deactivated. An end that does not read is logged and the offer runs 48 hours from
// now; an end further ahead than 48 hours (a clock set back) is brought back to 48 hours from now.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/datetime/datetime.h"
#include "engine/datetime/timespan.h"

class PromoOffer : public eng::Component {
public:
    static constexpr const char* KEY_PROMO_OFFER_FIRST_TIME = "PromoOfferFirstTime";
    static constexpr double kOfferHours = 48;
    static constexpr float kFirstVisitDelay = 3.0f;
    const std::string KEY_PROMO_OFFER_EXIRE_TIME = "PromoOfferExireTime";

    static eng::Ref<PromoOffer> instance;
    // True at start-up; false once the offer has run out, and never true again within the run.
    static bool IsPromoOfferAvailable;
    // The last label GetExpirationLabel made.
    static std::string expirationText;

    // End of the offer (UTC) and the time left at the last check.
    eng::DateTime expirationTime;
    eng::TimeSpan expirationTimeSpan;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // While the offer is available: the time left; once it is 0 s or less the offer is over.
    void CheckPromoOfferAvailable();

    // The "promo" product was bought: the offer ends at once. The end is written to the store (not
    // saved: the purchase saves its goods in one go), so it stays over even without an owner.
    static void OnPromoOfferClaimed();
    // Opens the shop on its promotion window.
    static void ShowPromoWindow();
    // Whole seconds the offer has left: the owner's last check, or without an owner the stored end;
    // 0 once the offer is over or before it has started.
    static int64_t SecondsLeft();
    // The time left: "{0}d {1}h" from one day on, "{0}m {1}s" under an hour, else "{0}h {1}m" (short)
    // or "{0}h {1}m {2}s"; "" once no time is left.
    static std::string GetExpirationLabel(bool isShort);

    // The stored text of an end, and the end of a stored text (nullopt when it does not read).
    static std::string EndToText(eng::DateTime utc);
    static std::optional<eng::DateTime> EndFromText(const std::string& text);

    // Back to the state of a fresh start (a new engine, tests, tools).
    static void Reset();

private:
    void StoreEnd(bool firstTime);
    // The first visit's window, once its delay has passed: opened when no menu shows (and the offer is
    // still on), else left for a later frame.
    void ShowFirstVisitWindow();
    bool firstVisitDue_ = false;
};
