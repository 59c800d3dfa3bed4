/*
 * Keeps the end of the 48-hour offer and tells the views how much time is left. Awake takes the
 * end from the store or sets a new one, and Update compares it with the clock each frame. The
 * result lands in the static IsPromoOfferAvailable and in the instance's expirationTimeSpan, which
 * SecondsLeft and GetExpirationLabel read. CheckPromoOfferAvailable can only turn the flag off.
 * OnPromoOfferClaimed and SecondsLeft also work without an instance, through the stored end.
 */
#include "store/promo/promo_offer.h"

#include <charconv>
#include <cstdint>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/format/composite.h"
#include "engine/store/store.h"
#include "progress/menus/menu_manager.h"
#include "store/shop/shop.h"
#include "store/wall_clock.h"

namespace {
constexpr uint64_t kUtcKindBit = uint64_t{1} << 62;
// All bits below bit 62, so masking removes the UTC mark and the sign bit together and leaves the
// ticks.
constexpr uint64_t kTicksMask = kUtcKindBit - 1;
// The key of the end outside an instance (the same text as the instance's field).
constexpr const char* kExpireKey = "PromoOfferExireTime";

eng::TimeSpan OfferLength() {
    return eng::TimeSpan::FromHours(PromoOffer::kOfferHours);
}
}  // namespace

eng::Ref<PromoOffer> PromoOffer::instance;
bool PromoOffer::IsPromoOfferAvailable = true;
std::string PromoOffer::expirationText;

std::string PromoOffer::EndToText(eng::DateTime utc) {
    // The mask clears bit 63 as well, so the signed number written below is never negative.
    const uint64_t ticks = static_cast<uint64_t>(utc.ToUniversalTime().Ticks()) & kTicksMask;
    return std::to_string(static_cast<int64_t>(ticks | kUtcKindBit));
}

std::optional<eng::DateTime> PromoOffer::EndFromText(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so "123abc" would read as 123
    // without the comparison of ptr with the end. A number too large for 64 bits is refused
    // through ec.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    const int64_t ticks = static_cast<int64_t>(static_cast<uint64_t>(value) & kTicksMask);
    // The masked value cannot be negative, so only the upper bound needs a test before the date is
    // built.
    if (ticks > eng::DateTime::MaxTicks) return std::nullopt;
    return eng::DateTime(ticks, eng::DateTimeKind::Utc);
}

void PromoOffer::Awake() {
    instance = this;
    const eng::DateTime now = store_clock::UtcNow();
    eng::Store* store = store_clock::StoreFor(kExpireKey);
    std::optional<eng::DateTime> end;
    if (store && store->HasKey(KEY_PROMO_OFFER_EXIRE_TIME)) {
        const std::string text = store->GetString(KEY_PROMO_OFFER_EXIRE_TIME);
        end = EndFromText(text);
        if (!end)
            eng::Log::Error(
                "Promo offer: the stored end \"{}\" is not a date; the offer runs 48 hours from now", text);
    }
    // An end 50 hours ahead is dropped and replaced by one 48 hours ahead. An end in the past is
    // kept, so an offer that ran out stays over on the next start.
    if (end && *end > now + OfferLength()) {
        eng::Log::Warning(
            "Promo offer: the stored end lies more than 48 hours ahead; it is brought back to "
            "48 hours from now");
        end.reset();
    }
    // True for a missing, an unreadable and a too distant end alike; an end that is kept is not
    // written again here.
    const bool fresh = !end;
    expirationTime = end ? *end : now + OfferLength();
    // Written at once, so that a run that never ends cleanly still keeps the 48 hours of the first start.
    if (fresh && store) {
        store->SetString(KEY_PROMO_OFFER_EXIRE_TIME, EndToText(expirationTime));
        store->Save();
    }
    // Fills expirationTimeSpan before the first Update, so a view that asks early gets the real
    // time left.
    CheckPromoOfferAvailable();
}

void PromoOffer::Start() {
    eng::Store* store = store_clock::StoreFor(KEY_PROMO_OFFER_FIRST_TIME);
    // StoreEnd writes this key from OnDisable, so a run that stops before then still counts as the
    // first visit next time.
    if (store && store->HasKey(KEY_PROMO_OFFER_FIRST_TIME)) return;
    // ShowDeleyed: the first visit opens the shop on the offer.
    Invoke(
        [self = eng::Ref<PromoOffer>(this)] {
            // The owner may be gone when the delay ends, so the handle is looked up only then.
            if (PromoOffer* offer = self.Get()) {
                offer->firstVisitDue_ = true;
                offer->ShowFirstVisitWindow();
            }
        },
        kFirstVisitDelay);
}

void PromoOffer::Update() {
    CheckPromoOfferAvailable();
    // Tries again each frame while another menu keeps the due window waiting.
    if (firstVisitDue_) ShowFirstVisitWindow();
}

void PromoOffer::ShowFirstVisitWindow() {
    if (!IsPromoOfferAvailable) {
        // The offer ended during the wait, so Update must stop trying.
        firstVisitDue_ = false;
        return;
    }
    // Never over another window: the wheel that greets the player (or a menu it opened) goes first. A
    // shop the player opened already is the shop the offer would open (it is left as it is).
    if (const MenuManager* menus = MenuManager::Instance.Get(); menus && !menus->ShowingMenus().empty())
        return;
    // Cleared before the shop opens, so the next Update does not open it a second time.
    firstVisitDue_ = false;
    ShowPromoWindow();
}

void PromoOffer::OnDisable() {
    StoreEnd(true);
}

void PromoOffer::OnDestroy() {
    // Another owner may have taken the static handle in its Awake; that one must stay registered.
    if (instance.Get() == this) instance = nullptr;
}

void PromoOffer::StoreEnd(bool firstTime) {
    eng::Store* store = store_clock::StoreFor(kExpireKey);
    if (!store) return;
    store->SetString(KEY_PROMO_OFFER_EXIRE_TIME, EndToText(expirationTime));
    if (firstTime) store->SetInt(KEY_PROMO_OFFER_FIRST_TIME, 1);
    store->Save();
}

void PromoOffer::CheckPromoOfferAvailable() {
    // Once the offer is over, expirationTimeSpan keeps the value of the last check, which is zero
    // or less if that check ended it.
    if (!IsPromoOfferAvailable) return;
    expirationTimeSpan = expirationTime - store_clock::UtcNow();
    if (expirationTimeSpan <= eng::TimeSpan::Zero()) IsPromoOfferAvailable = false;
}

void PromoOffer::OnPromoOfferClaimed() {
    const eng::DateTime now = store_clock::UtcNow();
    if (PromoOffer* offer = instance.Get()) {
        // With the end set to now, the check below finds no time left and turns the flag off. A
        // later StoreEnd then writes this end too, not the old one.
        offer->expirationTime = now;
        offer->CheckPromoOfferAvailable();
    } else {
        IsPromoOfferAvailable = false;
    }
    if (eng::Store* store = store_clock::StoreFor(kExpireKey)) store->SetString(kExpireKey, EndToText(now));
}

int64_t PromoOffer::SecondsLeft() {
    if (!IsPromoOfferAvailable) return 0;
    eng::TimeSpan left;
    if (const PromoOffer* offer = instance.Get()) {
        // This is the span of the last check, so the number agrees with the label, which reads the
        // same field.
        left = offer->expirationTimeSpan;
    } else if (eng::Engine* engine = eng::Engine::Current()) {
        const std::optional<eng::DateTime> end = EndFromText(engine->store().GetString(kExpireKey));
        if (end) left = *end - store_clock::UtcNow();
    }
    // Part seconds are cut off: 1.9 s gives 1, and 0.5 s gives 0 although the offer is still
    // available.
    return left > eng::TimeSpan::Zero() ? left.Ticks() / eng::TimeSpan::TicksPerSecond : 0;
}

void PromoOffer::ShowPromoWindow() {
    Shop::Open(true);
}

std::string PromoOffer::GetExpirationLabel(bool isShort) {
    const PromoOffer* offer = instance.Get();
    const eng::TimeSpan t = offer ? offer->expirationTimeSpan : eng::TimeSpan::Zero();
    // Days and hours are separate parts of the span: 26 h 5 min reads "1d 2h", and a full 48 hours
    // reads "2d 0h".
    if (t.Days() >= 1) {
        expirationText = eng::Format("{0}d {1}h", t.Days(), t.Hours());
        return expirationText;
    }
    // Tested before the hours, because a span that has run out also has no hours above 0 and would
    // otherwise get a minutes label. With time left, 5 h 7 min 9 s reads "5h 7m" when short and
    // "5h 7m 9s" when not.
    if (t <= eng::TimeSpan::Zero())
        expirationText.clear();
    else if (t.Hours() <= 0)
        expirationText = eng::Format("{0}m {1}s", t.Minutes(), t.Seconds());
    else if (isShort)
        expirationText = eng::Format("{0}h {1}m", t.Hours(), t.Minutes());
    else
        expirationText = eng::Format("{0}h {1}m {2}s", t.Hours(), t.Minutes(), t.Seconds());
    return expirationText;
}

void PromoOffer::Reset() {
    instance = nullptr;
    IsPromoOfferAvailable = true;
    expirationText.clear();
}
