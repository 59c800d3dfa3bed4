#include "engine/datetime/local_zone.h"

#include <time.h>

#include <algorithm>

#include "engine/datetime/datetime.h"

namespace eng::zone_detail {
namespace {

constexpr int64_t kUnixEpochTicks = DateTime::UnixEpochTicks;
constexpr int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;
// Transitions are searched for within a day on either side of a wall time; no zone moves its clock by more.
constexpr int64_t kSearchTicks = TimeSpan::TicksPerDay;

int64_t Clamp(int64_t ticks) {
    return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks);
}

struct Reading {
    int64_t offset = 0;
    bool dst = false;
};

Reading ReadAtUtc(int64_t utcTicks) {
    int64_t t = Clamp(utcTicks) - kUnixEpochTicks;
    // Floor division: a transition happens on a whole second, so the second that holds the instant decides.
    time_t seconds =
        static_cast<time_t>(t >= 0 ? t / kTicksPerSecond : -((-t + kTicksPerSecond - 1) / kTicksPerSecond));
    struct tm parts {};
    if (localtime_r(&seconds, &parts) == nullptr) return {};
    return {static_cast<int64_t>(parts.tm_gmtoff) * kTicksPerSecond, parts.tm_isdst > 0};
}

}  // namespace

int64_t OffsetAtUtc(int64_t utcTicks) {
    return ReadAtUtc(utcTicks).offset;
}

int64_t OffsetAtLocal(int64_t localTicks) {
    // A wall time's valid offsets are among those in force a day before and a day after it, and those at
    // the instants those two offsets give.
    Reading before = ReadAtUtc(localTicks - kSearchTicks);
    Reading after = ReadAtUtc(localTicks + kSearchTicks);
    const Reading candidates[] = {before, after, ReadAtUtc(localTicks - before.offset),
                                  ReadAtUtc(localTicks - after.offset)};
    const Reading* chosen = nullptr;
    for (const Reading& c : candidates) {
        if (OffsetAtUtc(localTicks - c.offset) != c.offset) continue;
        if (chosen == nullptr) {
            chosen = &c;
        } else if (c.offset != chosen->offset) {
            // The wall time occurs twice: standard time wins, else the earlier instant (the larger offset).
            if (c.dst != chosen->dst ? !c.dst : c.offset > chosen->offset) chosen = &c;
        }
    }
    // No valid offset: the wall time falls in a gap; the offset before the change moves it forward.
    return chosen != nullptr ? chosen->offset : before.offset;
}

int64_t UtcToLocal(int64_t utcTicks) {
    return Clamp(utcTicks + OffsetAtUtc(utcTicks));
}

int64_t LocalToUtc(int64_t localTicks) {
    return Clamp(localTicks - OffsetAtLocal(localTicks));
}

}  // namespace eng::zone_detail
