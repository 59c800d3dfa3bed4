#pragma once
// What the last wheel spin or chest pick paid, for the session dump and tests. Kept for the run only.

#include <optional>
#include <string>

struct LastPrize {
    std::string source;  // "wheel" or "chest"
    std::string kind;    // "Gems", "ColorBallBoost", "AimBoost" or "FreeSpin"
    int amount = 0;
    std::string text;  // the prize line shown ("" for the extra spin)

    // Records a pay-out as the last one.
    static void Record(std::string source, std::string kind, int amount, std::string text);
    static const std::optional<LastPrize>& Last();
    // Forgets the last pay-out (tests).
    static void Clear();
};
