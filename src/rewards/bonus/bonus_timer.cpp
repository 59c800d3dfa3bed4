/*
 * Keeps cooldown ends as text in the store and turns them into a ready flag and a countdown.
 * StartCooldown writes an expiry, ReadExpiry brings it back in a later run, and Ready compares it
 * with the time the caller passes in, leaving the remainder for CountdownText.
 */
#include "rewards/bonus/bonus_timer.h"

#include <fmt/format.h>

#include <string>

#include "engine/base/log.h"
#include "engine/store/store.h"

namespace bonus_timer {

bool Ready(eng::DateTime expiry, eng::DateTime nowUtc, eng::TimeSpan& left) {
    left = expiry - nowUtc;
    // Strictly below zero, so at the exact moment of expiry the bonus is not ready yet.
    return left < eng::TimeSpan::Zero();
}

std::string CountdownText(eng::TimeSpan left) {
    // The hours part appears from one full hour on: 59m 59s gives "59m 59s", one hour gives "1h 0m
    // 0s".
    if (left.Hours() > 0) return fmt::format("{}h {}m {}s", left.Hours(), left.Minutes(), left.Seconds());
    return fmt::format("{}m {}s", left.Minutes(), left.Seconds());
}

std::optional<eng::DateTime> StoredExpiry(const eng::Store& store, const std::string& key) {
    if (!store.HasKey(key)) return std::nullopt;
    return eng::DateTime::ParseBinaryText(store.GetString(key));
}

eng::DateTime ReadExpiry(const eng::Store& store, const std::string& key) {
    // Absence is tested apart from parsing so that a first run is not logged as an error.
    if (!store.HasKey(key)) return eng::DateTime::MinValue();
    if (std::optional<eng::DateTime> expiry = StoredExpiry(store, key)) return *expiry;
    eng::Log::Error("Stored bonus time is not a date, taken as ready: {}", key);
    return eng::DateTime::MinValue();
}

void WriteExpiry(eng::Store& store, const std::string& key, eng::DateTime expiry) {
    store.SetString(key, std::to_string(expiry.ToBinary()));
    store.Save();
}

eng::DateTime StartCooldown(eng::Store& store, const std::string& key, eng::DateTime nowUtc) {
    const eng::DateTime expiry = nowUtc.AddHours(kCooldownHours);
    WriteExpiry(store, key, expiry);
    return expiry;
}

}  // namespace bonus_timer
