#pragma once
// The arithmetic of the lives refill clock: the interval from its configured parts and the clock text.

#include <string>

// The text shown while all lives are there (three spaces, then Full).
inline constexpr const char* kLivesFullText = "   Full";

// hours * 3600 + minutes * 60 + seconds.
float RefillInterval(float hours, float minutes, float seconds);

// `seconds` left as "{0:00}:{1:00}:{2:00}" (hours, minutes, seconds) when `withHours`, else as
// "{0:00}:{1:00}" (minutes, seconds); each part rounded down. Negative or non-finite values show as 0.
std::string LifeClockText(float seconds, bool withHours);
