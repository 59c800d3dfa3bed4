#pragma once
// Internal to eng_datetime: the machine's time zone (TZ and the system zone database, read through
// localtime_r) applied to tick counts. Ticks are 100 ns since 0001-01-01 00:00:00; results are kept
// within [0, max ticks].

#include <cstdint>

namespace eng::zone_detail {

// The local time's offset from UTC, in ticks, at the UTC instant `utcTicks`.
int64_t OffsetAtUtc(int64_t utcTicks);
// The offset that applies to the local wall time `localTicks`. For a time that occurs twice (clocks set
// back) it is the offset of standard time when one of the two is standard, else the earlier instant's;
// for a time that never occurs (clocks set forward) it is the offset in force just before the change.
int64_t OffsetAtLocal(int64_t localTicks);
// UTC to local wall time, and back.
int64_t UtcToLocal(int64_t utcTicks);
int64_t LocalToUtc(int64_t localTicks);

}  // namespace eng::zone_detail
