/*
 * Turns one stored text into an expiry moment, caches it, and derives points and countdown from
 * the time left. Reads go through ExpirationDay, which loads the store once; writes go through
 * SetExpirationDay, which updates cache and store together. Local time is used for keeping the
 * moment, UTC for comparing and subtracting. A store changed behind the cache is not noticed until
 * Reset.
 */
#include "store/vip/vip_status.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/base/log.h"
#include "engine/format/composite.h"
#include "engine/store/store.h"
#include "store/vip/vip_button.h"
#include "store/wall_clock.h"

namespace {
constexpr uint64_t kLocalKindBit = uint64_t{1} << 63;
// Covers bits 0 to 61, so masking drops both the sign bit and bit 62.
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}
}  // namespace

std::optional<eng::DateTime> VipStatus::mExpirationDay;
eng::TimeSpan VipStatus::expirationTs;
std::string VipStatus::mExpirationCounter;

std::optional<eng::DateTime> VipStatus::ParseStoredText(const std::string& sTime) {
    const std::string_view text = Trimmed(sTime);
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: "12abc" parses as 12 but stops early and is refused.
    // from_chars skips no spaces itself, hence the trimming.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    const int64_t ticks = static_cast<int64_t>(static_cast<uint64_t>(value) & kTicksMask);
    // 62 bits can hold more ticks than a DateTime can, so the range is checked before one is
    // built.
    if (ticks > eng::DateTime::MaxTicks) return std::nullopt;
    return eng::DateTime(ticks, eng::DateTimeKind::Utc).ToLocalTime();
}

eng::DateTime VipStatus::StringToDateTime(const std::string& sTime) {
    if (sTime.empty()) return store_clock::Now();
    if (std::optional<eng::DateTime> moment = ParseStoredText(sTime)) return *moment;
    eng::Log::Error("VIP: the stored expiry \"{}\" is not a date; VIP status counts as expired", sTime);
    return store_clock::Now();
}

std::string VipStatus::DateTimeToString(eng::DateTime moment) {
    const uint64_t ticks = static_cast<uint64_t>(moment.ToUniversalTime().Ticks()) & kTicksMask;
    return std::to_string(static_cast<int64_t>(ticks | kLocalKindBit));
}

eng::DateTime VipStatus::ExpirationDay() {
    if (!mExpirationDay) {
        eng::Store* store = store_clock::StoreFor(VIP_EXPIRE_KEY);
        mExpirationDay = StringToDateTime(store ? store->GetString(VIP_EXPIRE_KEY) : std::string());
    }
    return *mExpirationDay;
}

void VipStatus::SetExpirationDay(eng::DateTime expiry) {
    // The cache is set first, so the new expiry counts in this run even when there is no store to
    // write to.
    mExpirationDay = expiry.ToLocalTime();
    if (eng::Store* store = store_clock::StoreFor(VIP_EXPIRE_KEY))
        store->SetString(VIP_EXPIRE_KEY, DateTimeToString(*mExpirationDay));
}

eng::TimeSpan VipStatus::TimeLeft() {
    // Both sides in UTC, so a change of daylight-saving time between now and the expiry counts right.
    return ExpirationDay().ToUniversalTime() - store_clock::UtcNow();
}

int VipStatus::VipPoints() {
    const double days = TimeLeft().TotalDays();
    // Rounding up makes 0.2 days one point and 2.5 days three, while exactly 2 days stays two.
    return days > 0 ? static_cast<int>(std::ceil(days)) : 0;
}

std::string VipStatus::ExpirationCountdown() {
    const eng::TimeSpan t = TimeLeft();
    expirationTs = t;
    // A span of 26 hours has Days 1 and Hours 2, so it reads "1d 02:00:00"; 23 hours reads
    // "23:00:00".
    if (t.Days() <= 0)
        mExpirationCounter = eng::Format("{0:00}:{1:00}:{2:00}", t.Hours(), t.Minutes(), t.Seconds());
    else
        mExpirationCounter =
            eng::Format("{0}d {1:00}:{2:00}:{3:00}", t.Days(), t.Hours(), t.Minutes(), t.Seconds());
    return t.TotalSeconds() > 0 ? mExpirationCounter : std::string();
}

void VipStatus::AddVipPoints(int vipPoints) {
    if (vipPoints < 1 || vipPoints > kMaxPointsAtOnce) {
        eng::Log::Error("VIP: {} points cannot be added (1 to {} at once); VIP status is unchanged",
                        vipPoints, kMaxPointsAtOnce);
        return;
    }
    const eng::DateTime now = store_clock::Now();
    const eng::DateTime expiry = ExpirationDay();
    // An expiry in the past restarts from now.
    const eng::DateTime start = expiry.ToUniversalTime() > now.ToUniversalTime() ? expiry : now;
    // With 2.5 days left, adding 3 gives 5.5 days, shown as 6 points. The expiry must be set
    // before the badge refreshes, since the badge reads the points back from it.
    SetExpirationDay(start.AddDays(vipPoints));
    VipButton::OnVipPointsChange();
}

void VipStatus::Reset() {
    mExpirationDay.reset();
    expirationTs = eng::TimeSpan();
    mExpirationCounter.clear();
}
