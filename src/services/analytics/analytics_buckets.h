#pragma once
// The names analytics events are grouped under: the ten- and hundred-level buckets of a won level, the
// day bucket of a retention report and the market group of a system language.

#include <optional>
#include <string>
#include <string_view>

namespace analytics_buckets {

// Levels the level buckets cover: 1 to 500.
inline constexpr int kFirstBucketLevel = 1;
inline constexpr int kLastBucketLevel = 500;

// "Lvl{0:000}-{1:000}" of the ten-level bucket [a, a+9] (a = 1, 11, … 491) holding `level`; nullopt
// outside 1–500.
std::optional<std::string> TenLevelBucket(int level);
// The same for the hundred-level bucket [b, b+99] (b = 1, 101, … 401).
std::optional<std::string> HundredLevelBucket(int level);
// The level as four digits with leading zeros, e.g. "0007".
std::string LevelText(int level);

// The key a retention day is reported under: "run day 0 to 7" for -1 ≤ day ≤ 7, "day S to S+6" for the
// week (S = 8, 15, … 85) holding days 8–91, "day" for any other day.
std::string RetentionKey(int day);

// The market group of a system language ("main", "others1", "others2"), or nullopt for any other.
std::optional<std::string> LanguageGroup(std::string_view language);

}  // namespace analytics_buckets
