/*
 * Maps levels, days and languages to the names analytics events use, by integer arithmetic and a
 * constant table, without any state.
 */
#include "services/analytics/analytics_buckets.h"

#include <fmt/format.h>

#include <array>

namespace analytics_buckets {
namespace {

constexpr int kTenLevels = 10;
constexpr int kHundredLevels = 100;
constexpr int kFirstWeekDay = 8;
constexpr int kLastWeekDay = 91;
constexpr int kWeek = 7;

// The bucket of `size` levels starting at 1 + k·size that holds `level`.
std::optional<std::string> Bucket(int level, int size) {
    if (level < kFirstBucketLevel || level > kLastBucketLevel) return std::nullopt;
    // Subtracting 1 keeps a bucket's last level inside it: level 20 with size 10 gives 19 / 10 *
    // 10 + 1 = 11, so "Lvl011-020", while level 21 opens the next bucket.
    const int first = (level - 1) / size * size + 1;
    return fmt::format("Lvl{:03}-{:03}", first, first + size - 1);
}

struct Group {
    const char* name;
    // Sized for the longest group; shorter ones end in empty entries, which LanguageGroup skips.
    std::array<std::string_view, 7> languages;
};

constexpr std::array<Group, 3> kGroups{{
    {"main", {"English", "French", "German", "Portuguese", "Spanish"}},
    {"others1", {"Chinese", "Japanese", "Korean", "ChineseSimplified", "ChineseTraditional"}},
    {"others2", {"Czech", "Danish", "Dutch", "Italian", "Norwegian", "Russian", "Swedish"}},
}};

}  // namespace

std::optional<std::string> TenLevelBucket(int level) {
    return Bucket(level, kTenLevels);
}

std::optional<std::string> HundredLevelBucket(int level) {
    return Bucket(level, kHundredLevels);
}

std::string LevelText(int level) {
    return fmt::format("{:04}", level);
}

std::string RetentionKey(int day) {
    // Day -1, the first launch, shares the first week's key; anything lower falls through to
    // "day".
    if (day >= -1 && day <= kWeek) return "run day 0 to 7";
    if (day >= kFirstWeekDay && day <= kLastWeekDay) {
        // Day 20 gives 8 + 12 / 7 * 7 = 15, so "day 15 to 21". Day 91 falls in the last full week,
        // 85 to 91.
        const int first = kFirstWeekDay + (day - kFirstWeekDay) / kWeek * kWeek;
        return fmt::format("day {} to {}", first, first + kWeek - 1);
    }
    return "day";
}

std::optional<std::string> LanguageGroup(std::string_view language) {
    if (language.empty()) return std::nullopt;
    for (const Group& g : kGroups)
        for (std::string_view l : g.languages)
            if (!l.empty() && l == language) return std::string(g.name);
    return std::nullopt;
}

}  // namespace analytics_buckets
