#pragma once
// Test helper: sets the process time zone (TZ) for one scope and restores the previous setting after.

#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <optional>
#include <string>

namespace eng::testing {

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& tz) {
        if (const char* old = getenv("TZ")) old_ = old;
        setenv("TZ", tz.c_str(), 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> old_;
};

// True for POSIX rule strings ("CET-1CEST,M3.5.0,M10.5.0/3", recognised by their ',') and for zone names
// the system database holds.
inline bool TimeZoneAvailable(const std::string& tz) {
    return tz == "UTC" || tz.find(',') != std::string::npos ||
           std::filesystem::exists("/usr/share/zoneinfo/" + tz);
}

// Central European rules written out, so they work without the zone database: +01:00, and +02:00 from the
// last Sunday of March 02:00 to the last Sunday of October 03:00.
inline constexpr const char* kCentralEuropeRule = "CET-1CEST,M3.5.0,M10.5.0/3";

}  // namespace eng::testing
