#pragma once
// Counters read back from the store are kept inside the range the inventory rules work in: a value
// written by an older build, another tool or a damaged file must not overflow the arithmetic that uses
// it. Internal to src/progress.

namespace stored_range {

// `value` kept within low…high; a value outside is logged with `key` and the bound used instead.
int Clamp(const char* key, int value, int low, int high);
// The same for a float countdown; a value that is not a number is logged and gives `low`.
float Clamp(const char* key, float value, float low, float high);
// a + b (or a − b), stopping at the limits of int instead of overflowing.
int SaturatingAdd(int a, int b);
int SaturatingSub(int a, int b);

}  // namespace stored_range
