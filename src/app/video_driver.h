#pragma once
// Which SDL video drivers give the window app a window a player can see. Without a display SDL falls
// back to drivers that draw nowhere ("offscreen", "dummy"): the game would then run unseen, burning a
// core until killed. The window app refuses them unless the user named the driver in SDL_VIDEODRIVER.

#include <algorithm>
#include <cctype>
#include <string_view>

namespace pomelia {

// True when `a` and `b` are the same name in any ASCII letter case (SDL matches driver names so).
inline bool SameDriverName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// True for the drivers that draw nowhere a player can see.
inline bool IsInvisibleVideoDriver(std::string_view driver) {
    return SameDriverName(driver, "offscreen") || SameDriverName(driver, "dummy");
}

// True when `requested` (the value of SDL_VIDEODRIVER, or null when unset: a comma-separated list of
// names, as SDL reads it) names `driver`.
inline bool VideoDriverRequested(std::string_view driver, const char* requested) {
    if (!requested || driver.empty()) return false;
    std::string_view list(requested);
    for (;;) {
        const size_t comma = list.find(',');
        if (SameDriverName(list.substr(0, comma), driver)) return true;
        if (comma == std::string_view::npos) return false;
        list.remove_prefix(comma + 1);
    }
}

// True when the window app may run on `driver` (the driver SDL started; null when video did not start):
// one that shows a window, or one the user asked for by name in `requested` (SDL_VIDEODRIVER).
inline bool WindowDriverAccepted(const char* driver, const char* requested) {
    if (!driver || !*driver) return false;
    return !IsInvisibleVideoDriver(driver) || VideoDriverRequested(driver, requested);
}

}  // namespace pomelia
