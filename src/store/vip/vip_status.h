#pragma once
// VIP status: while it lasts, losing a level costs no life. It is kept as one stored expiry moment; the
// "VIP points" are derived from it (one point for every started day left), and adding points pushes the
// expiry forward by that many days. Static state only; main thread only.
//
// Stored form of "VipPointExpirationDate": the decimal text of a signed 64-bit integer whose bits 0-61
// are the moment in UTC ticks (100 ns since 0001-01-01) and whose top bit marks a local-time value (so
// the text is negative). A missing or empty key means no VIP; a text that does not read as such a number
// is logged and also counts as no VIP, and it stays stored until the next extension replaces it.

#include <optional>
#include <string>

#include "engine/datetime/datetime.h"
#include "engine/datetime/timespan.h"

class VipStatus {
public:
    static constexpr const char* VIP_EXPIRE_KEY = "VipPointExpirationDate";
    // The longest extension one call accepts, days (ten years).
    static constexpr int kMaxPointsAtOnce = 3650;

    // The expiry (local time). The first read loads it from the store: a missing, empty or unreadable
    // key gives the current local time (no VIP).
    static eng::DateTime ExpirationDay();
    // Sets the cached expiry and writes the key; the caller saves the store (a purchase saves its goods
    // and its ledger entry together).
    static void SetExpirationDay(eng::DateTime expiry);

    // One point per started day left: the days left rounded up while some time is left, else 0.
    static int VipPoints();
    static bool isVIP() { return VipPoints() > 0; }
    // The time left as "{0:00}:{1:00}:{2:00}" under a day, "{0}d {1:00}:{2:00}:{3:00}" from one day on,
    // and "" once nothing is left. Remembers the span and the text.
    static std::string ExpirationCountdown();
    // Extends VIP by `vipPoints` days from the later of the expiry and now, and refreshes the badge.
    // Counts below 1 or above kMaxPointsAtOnce are logged and change nothing.
    static void AddVipPoints(int vipPoints);

    // The stored text's moment (local time): "" gives the current local time, and so does a text that does
    // not read (with an error line).
    static eng::DateTime StringToDateTime(const std::string& sTime);
    // The stored text of a moment, as described above.
    static std::string DateTimeToString(eng::DateTime moment);
    // The moment of a stored text, or nullopt when it is not a 64-bit integer of a representable moment.
    static std::optional<eng::DateTime> ParseStoredText(const std::string& sTime);

    // Last computed time left and countdown text.
    static eng::TimeSpan expirationTs;
    static std::string mExpirationCounter;

    // Forgets the cached expiry, so the next read loads it from the store (a new engine, tests, tools).
    static void Reset();

private:
    static std::optional<eng::DateTime> mExpirationDay;
    static eng::TimeSpan TimeLeft();
};
