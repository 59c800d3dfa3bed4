// The signed 64-bit binary form of a date-time and its decimal text.

#include <charconv>

#include "engine/base/log.h"
#include "engine/datetime/datetime.h"
#include "engine/datetime/text_scan.h"

namespace eng {
namespace {

constexpr int kKindShift = 62;
// MaxTicks is below 2^62, so valid ticks do not reach the two kind bits.
constexpr uint64_t kTicksMask = (uint64_t{1} << kKindShift) - 1;

// Reports bad ticks through nullopt without logging, so FromBinary can log while ParseBinaryText
// stays silent. Working on unsigned bits makes the shift below yield 0 to 3, with no sign
// extension for local values.
std::optional<DateTime> Decode(int64_t binary) {
    uint64_t bits = static_cast<uint64_t>(binary);
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    if (ticks > DateTime::MaxTicks) return std::nullopt;
    DateTimeKind kind = DateTimeKind::Unspecified;
    switch (bits >> kKindShift) {
        case 1:
            kind = DateTimeKind::Utc;
            break;
        case 2:
        case 3:  // both bits: still a local value
            kind = DateTimeKind::Local;
            break;
        default:
            break;
    }
    return DateTime(ticks, kind);
}

}  // namespace

int64_t DateTime::ToBinary() const {
    // The enum's numeric values are the stored bits, so renumbering DateTimeKind would break saved
    // data. Local (2) sets the top bit, which makes local values negative numbers.
    uint64_t kindBits = static_cast<uint64_t>(kind_) << kKindShift;
    return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | kindBits);
}

DateTime DateTime::FromBinary(int64_t binary) {
    if (auto d = Decode(binary)) return *d;
    Log::Error("DateTime: binary form {} holds ticks beyond 9999-12-31; using 0001-01-01 00:00:00", binary);
    return DateTime();
}

std::optional<DateTime> DateTime::ParseBinaryText(std::string_view text) {
    text = datetime_detail::TrimSpaces(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a minus sign but no plus, so the plus is removed by hand, and "+-5" is
        // refused here.
        if (text.empty() || text.front() == '-') return std::nullopt;
    }
    int64_t binary = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), binary);
    // The end pointer must reach the end of the text, which rejects trailing characters as in
    // "12x".
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return Decode(binary);
}

}  // namespace eng
