#pragma once
// The two-hour bonus timers of the wheel and the chest: their stored expiry (the decimal text of the
// UTC date-time's binary form), the countdown text, and readiness against the engine's UTC clock.

#include <optional>
#include <string>
#include <string_view>

#include "engine/datetime/datetime.h"
#include "engine/datetime/timespan.h"

namespace eng {
class Store;
}

namespace bonus_timer {

// How long a used free spin or pick takes to come back.
inline constexpr double kCooldownHours = 2.0;

// Refreshes `left` = `expiry` - `nowUtc`; true when the expiry has passed (`left` is below zero).
bool Ready(eng::DateTime expiry, eng::DateTime nowUtc, eng::TimeSpan& left);
// "{0}h {1}m {2}s" with the span's hours, minutes and seconds components when the hours are above 0,
// else "{0}m {1}s" (1h 5m 3s, 9m 7s).
std::string CountdownText(eng::TimeSpan left);
// The stored expiry under `key` read without logging: nullopt when the key is absent or its text is
// not a decimal 64-bit binary date-time.
std::optional<eng::DateTime> StoredExpiry(const eng::Store& store, const std::string& key);
// The stored expiry for a manager: the minimum date (ready) when absent; a text that does not parse is
// logged and read as absent, so the window keeps working.
eng::DateTime ReadExpiry(const eng::Store& store, const std::string& key);
// Stores `expiry` (UTC) under `key` and saves the store at once.
void WriteExpiry(eng::Store& store, const std::string& key, eng::DateTime expiry);
// A free spin or pick used at `nowUtc`: the expiry kCooldownHours later, stored under `key` (and saved).
eng::DateTime StartCooldown(eng::Store& store, const std::string& key, eng::DateTime nowUtc);

}  // namespace bonus_timer
